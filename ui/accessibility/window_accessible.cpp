#include "ui/accessibility/window_accessible.h"

#include "ui/controls/drawing.h"

namespace bankwright {

WindowAccessible::WindowAccessible(QWidget& window, QAccessible::Role role) : QAccessibleWidget(&window, role) {}

int WindowAccessible::childCount() const { return static_cast<int>(Controls().size()); }

QAccessibleInterface* WindowAccessible::child(int index) const {
  const QList<QWidget*> controls = Controls();
  return index >= 0 && index < controls.size() ? QAccessible::queryAccessibleInterface(controls.at(index)) : nullptr;
}

int WindowAccessible::indexOfChild(const QAccessibleInterface* child) const {
  return child == nullptr ? -1 : static_cast<int>(Controls().indexOf(qobject_cast<QWidget*>(child->object())));
}

// Windows of their own, such as a message box, are the application's
// children, not the window's.
QList<QWidget*> WindowAccessible::Controls() const {
  QList<QWidget*> controls;
  for (QWidget* control : widget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (!control->isWindow() && !control->isHidden() && qobject_cast<Drawing*>(control) == nullptr) {
      controls << control;
    }
  }
  return controls;
}

}  // namespace bankwright
