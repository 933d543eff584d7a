#pragma once

#include <QWidget>

namespace bankwright {

// An unfilled rectangle outline in the window-text colour, inside its box. It
// lets every mouse event through and never takes the focus.
class ShapeControl final : public QWidget {
 public:
  explicit ShapeControl(QWidget& window);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace bankwright
