#include "ui/controls/drawing.h"

namespace bankwright {

Drawing::Drawing(QWidget& window) : QWidget(&window) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  // Disabled for good, so that disabling the window, as the About window
  // does, passes it by: a screen reader hears no state change of a drawing.
  // It paints in its window's colours instead of its own disabled ones.
  setEnabled(false);
}

QColor Drawing::WindowTextColour() const { return parentWidget()->palette().color(QPalette::WindowText); }

}  // namespace bankwright
