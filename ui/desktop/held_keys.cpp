#include "ui/desktop/held_keys.h"

#include <QKeyEvent>
#include <QWidget>
#include <QWindow>

#include "ui/desktop/x11_input.h"

namespace bankwright {
namespace {

// Belongs to the window.
class HeldKeyFilter final : public QObject {
 public:
  explicit HeldKeyFilter(QWidget& window) : QObject(&window), window_(window) {
    window.installEventFilter(this);
    // Key events reach the native window before the control with the focus.
    window.winId();
    window.windowHandle()->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &window_ && event->type() == QEvent::Show) {
      held_ = KeysDown();
      return false;
    }
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) {
      return false;
    }
    const quint32 code = static_cast<QKeyEvent*>(event)->nativeScanCode();
    if (code >= held_.size() || !held_[code]) {
      return false;
    }
    // The X server's repeats come as a release and a press, which Qt does not
    // always mark as repeats; only the server knows whether the key is up.
    if (event->type() == QEvent::KeyRelease && !KeysDown()[code]) {
      held_[code] = false;
    }
    return true;
  }

 private:
  QWidget& window_;
  KeyCodes held_;  // down when the window last opened, not released since
};

}  // namespace

void IgnoreKeysHeldWhenOpened(QWidget& window) { new HeldKeyFilter(window); }

}  // namespace bankwright
