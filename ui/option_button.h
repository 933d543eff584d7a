#pragma once

#include "ui/wrapped_caption.h"

namespace bankwright {

// One option of its window's option group, which is every option button with
// the same parent. Tab reaches the group at its chosen option, however the
// choice was made; the arrow keys move the choice.
class OptionButton final : public WrappedCaption<QRadioButton> {
 public:
  explicit OptionButton(QWidget& parent);

 protected:
  void focusInEvent(QFocusEvent* event) override;

 private:
  void KeepTabStopOnChosen();
};

}  // namespace bankwright
