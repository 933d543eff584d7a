/*
 * Links two fields through signal handlers that hold both by reference, so neither field may be
 * destroyed while the other can still emit; a connection ends with the field that sends its
 * signal.
 */
#include "ui/windows/field_navigation.h"

#include "convert/conversion.h"
#include "ui/controls/text_field.h"

namespace bankwright {
namespace {

bool IsFull(const TextField& field, int characters) { return field.CharacterCount() == characters; }

}  // namespace

void ConnectFieldNavigation(TextField& bank, TextField& word) {
  QObject::connect(&bank, &QLineEdit::textChanged, &bank, [&bank, &word] {
    if (IsFull(bank, kBankCharacters)) {
      word.setFocus(Qt::OtherFocusReason);
    }
  });
  QObject::connect(&word, &TextField::Clicked, &word, [&bank, &word] {
    if (word.text().isEmpty()) {
      bank.setFocus(Qt::OtherFocusReason);
    }
  });
  // With both fields full the focus stays in the bank, so its digits can still be edited with the
  // mouse.
  QObject::connect(&bank, &TextField::Clicked, &bank, [&bank, &word] {
    if (!IsFull(word, kWordCharacters) && IsFull(bank, kBankCharacters)) {
      word.setFocus(Qt::OtherFocusReason);
    }
  });
}

}  // namespace bankwright
