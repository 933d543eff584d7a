#include "ui/fixed_window_state.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace bankwright {
namespace {

constexpr Qt::WindowStates kLargerStates = Qt::WindowMaximized | Qt::WindowFullScreen;

}  // namespace

FixedWindowState::FixedWindowState(QWidget& window) : QObject(&window), window_(window) {
  window.installEventFilter(this);
}

bool FixedWindowState::eventFilter(QObject* /*watched*/, QEvent* event) {
  const bool larger = (event->type() == QEvent::WindowStateChange && (window_.windowState() & kLargerStates)) ||
                      (event->type() == QEvent::Resize && window_.size() != window_.minimumSize());
  if (larger && !restorePending_) {
    // Once Qt has taken in all that the window manager reported: a state
    // comes with a new size.
    restorePending_ = true;
    QTimer::singleShot(0, this, &FixedWindowState::Restore);
  }
  return false;
}

void FixedWindowState::Restore() {
  restorePending_ = false;
  if (window_.windowState() & kLargerStates) {
    // The window manager puts it back at its size and place; a resize now
    // would make the full-screen place its normal one.
    window_.setWindowState(window_.windowState() & ~kLargerStates);
  } else if (window_.size() != window_.minimumSize()) {
    window_.resize(window_.minimumSize());
  }
}

}  // namespace bankwright
