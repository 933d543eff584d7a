#pragma once

#include <QColor>
#include <QLine>
#include <optional>

#include "ui/controls/control_table.h"
#include "ui/controls/drawing.h"

namespace bankwright {

// A straight line drawn on its window. It covers just the line's own extent.
class DrawnLine final : public Drawing {
 public:
  DrawnLine(const LineRow& row, QWidget& window);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QLine line_;  // in the window's coordinates
  std::optional<QColor> colour_;
  int width_;
};

}  // namespace bankwright
