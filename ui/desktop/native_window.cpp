#include "ui/desktop/native_window.h"

#include <QWidget>
#include <QWindow>

namespace bankwright {

namespace {

// QWidget::create() is protected; a member pointer taken through a class
// that makes it public calls it on any widget.
struct WindowCreator : QWidget {
  using QWidget::create;
};

}  // namespace

QWindow& NativeWindow(QWidget& window) {
  if (window.windowHandle() == nullptr) {
    (window.*&WindowCreator::create)(0, true, true);
  }
  return *window.windowHandle();
}

}  // namespace bankwright
