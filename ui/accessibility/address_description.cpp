#include "ui/accessibility/address_description.h"

#include "ui/controls/text_field.h"
#include "ui/windows/form1_layout.h"

namespace bankwright {

void DescribeWholeAddress(TextField& bank, TextField& word, const QString& addressName) {
  const auto describe = [&bank, &word, addressName, bankHint = bank.accessibleDescription(),
                         wordHint = word.accessibleDescription()] {
    const bool whole = bank.CharacterCount() == form1::kBankCharacters &&
                       word.CharacterCount() == form1::kWordCharacters;
    const QString address = QStringLiteral("%1 %2:%3").arg(addressName, bank.text(), word.text());
    bank.setAccessibleDescription(whole ? address : bankHint);
    word.setAccessibleDescription(whole ? address : wordHint);
  };
  QObject::connect(&bank, &QLineEdit::textChanged, &bank, describe);
  QObject::connect(&word, &QLineEdit::textChanged, &word, describe);
}

}  // namespace bankwright
