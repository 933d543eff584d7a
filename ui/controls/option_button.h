#pragma once

#include "ui/controls/wrapped_caption.h"

class QButtonGroup;

namespace bankwright {

// One option of its window's option group. The group is one stop in the tab
// order: Tab reaches it at its chosen option, however the choice was made,
// and leaves it from any option, also one a press focused without choosing
// it. The arrow keys move the choice round the group's options in the order
// they were added, Left and Right as Up and Down.
class OptionButton final : public WrappedCaption<QRadioButton> {
 public:
  OptionButton(QWidget& parent, QButtonGroup& group);

 protected:
  void focusInEvent(QFocusEvent* event) override;
  bool focusNextPrevChild(bool next) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void KeepTabStopOnChosen();
};

}  // namespace bankwright
