#pragma once

#include "ui/controls/wrapped_caption.h"

class QButtonGroup;

namespace bankwright {

// One option of its window's option group. Tab reaches the group at its
// chosen option, however the choice was made; the arrow keys move the choice
// round the group's options in the order they were added, Left and Right as
// Up and Down.
class OptionButton final : public WrappedCaption<QRadioButton> {
 public:
  OptionButton(QWidget& parent, QButtonGroup& group);

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void KeepTabStopOnChosen();
};

}  // namespace bankwright
