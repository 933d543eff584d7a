#include "ui/line_control.h"

#include <QPainter>

namespace bankwright {

LineControl::LineControl(const LineRow& row, QWidget& window)
    : QWidget(&window),
      line_(row.from.Pixels(), row.to.Pixels()),
      colour_(row.colour ? std::optional(QColor(row.colour->red, row.colour->green, row.colour->blue))
                         : std::nullopt),
      width_(row.width) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  // Room for the pen's width and its square caps on every side.
  const QRect extent = QRect(line_.p1(), line_.p2()).normalized();
  setGeometry(extent.adjusted(-width_, -width_, width_, width_));
}

void LineControl::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.setPen(QPen(colour_.value_or(palette().color(QPalette::WindowText)), width_));
  painter.translate(-pos());
  painter.drawLine(line_);
}

}  // namespace bankwright
