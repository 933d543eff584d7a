#pragma once

#include "ui/decoration.h"

namespace bankwright {

// An unfilled rectangle outline in the window-text colour, inside its box.
class ShapeControl final : public Decoration {
 public:
  explicit ShapeControl(QWidget& window);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace bankwright
