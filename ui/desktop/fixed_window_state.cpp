#include "ui/desktop/fixed_window_state.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdlib>

namespace bankwright {
namespace {

constexpr Qt::WindowStates kLargerStates = Qt::WindowMaximized | Qt::WindowFullScreen;

// At a fractional scale Qt asks for resize steps of 2 device pixels, and a
// window manager that keeps to them (IceWM) makes the window a pixel
// smaller: that is its size still. Asked for the exact size again, IceWM
// moves a window taller than the screen up to the screen's top, its title
// bar off it.
bool NearlyEqual(QSize size, QSize wanted) {
  return std::abs(size.width() - wanted.width()) <= 1 && std::abs(size.height() - wanted.height()) <= 1;
}

}  // namespace

FixedWindowState::FixedWindowState(QWidget& window)
    : QObject(&window), window_(window), normalGeometry_(window.geometry()) {
  window.installEventFilter(this);
}

bool FixedWindowState::eventFilter(QObject* /*watched*/, QEvent* event) {
  const bool geometryChange = event->type() == QEvent::Move || event->type() == QEvent::Resize;
  if (!geometryChange && event->type() != QEvent::WindowStateChange) {
    return false;
  }
  const bool normal = !(window_.windowState() & kLargerStates) && NearlyEqual(window_.size(), window_.minimumSize());
  if (normal && geometryChange) {
    normalGeometry_ = window_.geometry();  // the user may move the window
  } else if (!normal && !restorePending_) {
    // Once Qt has taken in all that the window manager reported together.
    restorePending_ = true;
    QTimer::singleShot(0, this, &FixedWindowState::Restore);
  }
  return false;
}

void FixedWindowState::Restore() {
  restorePending_ = false;
  if (window_.windowState() & kLargerStates) {
    // The window manager puts it back where it was.
    window_.setWindowState(window_.windowState() & ~kLargerStates);
  } else if (!NearlyEqual(window_.size(), window_.minimumSize())) {
    // Enlarged without a state, or the state has not come in yet; either
    // way the window manager moved it too.
    window_.setGeometry(normalGeometry_);
  }
}

}  // namespace bankwright
