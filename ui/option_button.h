#pragma once

#include "ui/wrapped_caption.h"

class QButtonGroup;

namespace bankwright {

// One option of its window's option group. Tab reaches the group at its
// chosen option, however the choice was made; the arrow keys move the choice
// among the group's options.
class OptionButton final : public WrappedCaption<QRadioButton> {
 public:
  OptionButton(QWidget& parent, QButtonGroup& group);

 protected:
  void focusInEvent(QFocusEvent* event) override;

 private:
  void KeepTabStopOnChosen();
};

}  // namespace bankwright
