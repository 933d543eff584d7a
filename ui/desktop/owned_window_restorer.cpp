#include "ui/desktop/owned_window_restorer.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include "ui/desktop/native_window.h"
#include "ui/desktop/x11_input.h"

namespace bankwright {

OwnedWindowRestorer::OwnedWindowRestorer(QWidget& window, QWidget& owner) : QObject(&window), window_(window), owner_(&owner) {
  window.installEventFilter(this);
  owner.installEventFilter(this);
  // The owner's native window sees the clicks that its disabled widgets drop.
  NativeWindow(owner).installEventFilter(this);
}

bool OwnedWindowRestorer::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::WindowStateChange:
      if (window_.isMinimized() || (owner_ && owner_->isMinimized())) {
        RestoreSoon();
      }
      break;
    case QEvent::ActivationChange:
      if (watched == owner_ && owner_->isActiveWindow()) {
        RestoreSoon();
      }
      break;
    case QEvent::MouseButtonPress:
      if (owner_ && watched == owner_->windowHandle()) {
        RestoreSoon();
      }
      break;
    case QEvent::Hide:
      // The window is unmapped by now: the X input focus went with it, and
      // the window manager gives the owner a FocusIn, or was the owner's.
      if (owner_ && watched == &window_) {
        ResendFocusInIfFocused(*owner_->window());
      }
      break;
    default:
      break;
  }
  return false;
}

void OwnedWindowRestorer::RestoreSoon() {
  // Once Qt has taken in the state the window manager reported.
  QTimer::singleShot(0, this, &OwnedWindowRestorer::Restore);
}

void OwnedWindowRestorer::Restore() {
  if (!window_.isVisible()) {
    return;  // closed meanwhile
  }
  if (owner_ && owner_->isMinimized()) {
    owner_->showNormal();
  }
  if (window_.isMinimized()) {
    window_.showNormal();
  }
  window_.raise();
  window_.activateWindow();
}

}  // namespace bankwright
