#include "ui/accessibility/address_description.h"

#include "convert/conversion.h"
#include "ui/controls/text_field.h"

namespace bankwright {

void DescribeWholeAddress(TextField& bank, TextField& word, const QString& addressName) {
  const auto describe = [&bank, &word, addressName, bankHint = bank.accessibleDescription(),
                         wordHint = word.accessibleDescription()] {
    const bool whole = bank.CharacterCount() == kBankCharacters &&
                       word.CharacterCount() == kWordCharacters;
    const QString address = QStringLiteral("%1 %2:%3").arg(addressName, bank.text(), word.text());
    bank.setAccessibleDescription(whole ? address : bankHint);
    word.setAccessibleDescription(whole ? address : wordHint);
  };
  QObject::connect(&bank, &QLineEdit::textChanged, &bank, describe);
  QObject::connect(&word, &QLineEdit::textChanged, &word, describe);
}

}  // namespace bankwright
