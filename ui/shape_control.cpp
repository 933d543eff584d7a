#include "ui/shape_control.h"

#include <QPainter>

namespace bankwright {

ShapeControl::ShapeControl(QWidget& window) : Decoration(window) {}

void ShapeControl::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.setPen(WindowTextColour());
  // Through the middle of the box's outermost pixels, at any scale.
  painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
}

}  // namespace bankwright
