#pragma once

#include <QColor>
#include <QWidget>

namespace bankwright {

// A drawing on its window that is not a control: a line or an outline. It
// lets every mouse event through, never takes the focus, and stays out of
// what screen readers are told, its window's enabling and disabling included.
class Drawing : public QWidget {
  Q_OBJECT

 public:
  explicit Drawing(QWidget& window);

 protected:
  // The window's text colour in the window's present state, enabled or not.
  [[nodiscard]] QColor WindowTextColour() const;
};

}  // namespace bankwright
