#include "ui/controls/option_button.h"

#include <QButtonGroup>
#include <QKeyEvent>

namespace bankwright {
namespace {

// Up and Left go to the option before, Down and Right to the one after.
int StepOfKey(int key) {
  switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Left:
      return -1;
    case Qt::Key_Down:
    case Qt::Key_Right:
      return 1;
    default:
      return 0;
  }
}

}  // namespace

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

bool OptionButton::focusNextPrevChild(bool next) {
  // Qt would go on to the group's chosen option, the one tab stop the
  // group keeps, from an option the mouse focused without choosing it.
  const QList<QAbstractButton*> options = group()->buttons();
  const auto takesTabFocus = [this, &options](QWidget* widget) {
    const auto* button = qobject_cast<QAbstractButton*>(widget);
    return !options.contains(button) && widget->window() == window() && (widget->focusPolicy() & Qt::TabFocus) &&
           widget->isVisible() && widget->isEnabled();
  };
  QWidget* candidate = this;
  do {
    candidate = next ? candidate->nextInFocusChain() : candidate->previousInFocusChain();
  } while (candidate != this && !takesTabFocus(candidate));
  candidate->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
  return true;
}

void OptionButton::keyPressEvent(QKeyEvent* event) {
  const int step = StepOfKey(event->key());
  if (step == 0 || event->modifiers() != Qt::NoModifier) {
    WrappedCaption<QRadioButton>::keyPressEvent(event);
    return;
  }
  // Round the group, from the last option to the first and back.
  const QList<QAbstractButton*> options = group()->buttons();
  const qsizetype count = options.size();
  QAbstractButton* next = options[(options.indexOf(this) + step + count) % count];
  next->setChecked(true);
  next->setFocus(Qt::OtherFocusReason);
}

void OptionButton::KeepTabStopOnChosen() {
  for (QAbstractButton* option : group()->buttons()) {
    option->setFocusPolicy(option->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
  }
}

}  // namespace bankwright
