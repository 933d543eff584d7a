#pragma once

#include <QColor>
#include <QLine>
#include <optional>

#include "ui/control_table.h"
#include "ui/decoration.h"

namespace bankwright {

// A straight line drawn on its window. It covers just the line's own extent.
class LineControl final : public Decoration {
 public:
  LineControl(const LineRow& row, QWidget& window);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QLine line_;  // in the window's coordinates
  std::optional<QColor> colour_;
  int width_;
};

}  // namespace bankwright
