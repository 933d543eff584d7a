#pragma once

#include <QPushButton>

namespace bankwright {

// A push button that the focus activates by Enter as well as by Space. None is
// a default button: Enter elsewhere in the window starts nothing.
class PushButton final : public QPushButton {
 public:
  explicit PushButton(QWidget* parent) : QPushButton(parent) {}

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace bankwright
