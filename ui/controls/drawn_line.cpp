#include "ui/controls/drawn_line.h"

#include <QPainter>

#include "ui/controls/qt_adapters.h"

namespace bankwright {

DrawnLine::DrawnLine(const LineRow& row, QWidget& window)
    : Drawing(window),
      line_(row.from.Pixels(), row.to.Pixels()),
      colour_(row.colour ? std::optional(ToColor(*row.colour)) : std::nullopt),
      width_(row.width) {
  // Room for the pen's width and its square caps on every side.
  const QRect extent = QRect(line_.p1(), line_.p2()).normalized();
  setGeometry(extent.adjusted(-width_, -width_, width_, width_));
}

void DrawnLine::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.setPen(QPen(colour_.value_or(WindowTextColour()), width_));
  // A line of odd width runs through the middle of its pixels, so that it
  // covers whole logical pixels at any scale, as the boxes beside it do. A
  // 64th short of the middle (the rasterizer's finest step), so that a
  // diagonal through pixel centres is not pushed into the next pixel.
  const qreal middle = width_ % 2 == 1 ? 0.5 - 1.0 / 64 : 0.0;
  painter.translate(QPointF(middle, middle) - QPointF(pos()));
  painter.drawLine(line_);
}

}  // namespace bankwright
