#pragma once

#include <QAccessibleWidget>
#include <QList>

namespace bankwright {

// A window as screen readers see it: in its own role, a frame or a dialog
// rather than Qt's "client area" filler, and with only the controls a user
// can meet as its children. Decorations and controls the program keeps
// hidden stay out.
class WindowAccessible final : public QAccessibleWidget {
 public:
  WindowAccessible(QWidget& window, QAccessible::Role role);

  [[nodiscard]] int childCount() const override;
  [[nodiscard]] QAccessibleInterface* child(int index) const override;
  [[nodiscard]] int indexOfChild(const QAccessibleInterface* child) const override;

 private:
  [[nodiscard]] QList<QWidget*> Controls() const;
};

}  // namespace bankwright
