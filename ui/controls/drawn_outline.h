#pragma once

#include "ui/controls/drawing.h"

namespace bankwright {

// An unfilled rectangle outline in the window-text colour, inside its box.
class DrawnOutline final : public Drawing {
 public:
  explicit DrawnOutline(QWidget& window);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace bankwright
