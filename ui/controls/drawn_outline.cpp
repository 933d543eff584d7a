#include "ui/controls/drawn_outline.h"

#include <QPainter>

namespace bankwright {

DrawnOutline::DrawnOutline(QWidget& window) : Drawing(window) {}

void DrawnOutline::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.setPen(WindowTextColour());
  // Through the middle of the box's outermost pixels, at any scale.
  painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
}

}  // namespace bankwright
