#include "ui/option_button.h"

#include <QButtonGroup>

namespace bankwright {

OptionButton::OptionButton(QWidget& parent, QButtonGroup& group) : WrappedCaption<QRadioButton>(&parent) {
  group.addButton(this);
  connect(this, &QAbstractButton::toggled, this, [this] { KeepTabStopOnChosen(); });
  KeepTabStopOnChosen();
}

void OptionButton::focusInEvent(QFocusEvent* event) {
  // Qt makes the option that takes the focus the group's tab stop, even an
  // option that a mouse press focused without choosing it.
  WrappedCaption<QRadioButton>::focusInEvent(event);
  KeepTabStopOnChosen();
}

void OptionButton::KeepTabStopOnChosen() {
  for (QAbstractButton* option : group()->buttons()) {
    option->setFocusPolicy(option->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
  }
}

}  // namespace bankwright
