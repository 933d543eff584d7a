#include "ui/desktop/held_keys.h"

#include <QKeyEvent>
#include <QWidget>
#include <QWindow>

namespace bankwright {

void HeldKeys::Opened(const KeyCodes& down) {
  held_ = down;
  released_.reset();
}

bool HeldKeys::Swallows(bool press, std::uint32_t code, std::uint64_t time) {
  if (code >= held_.size() || !held_[code]) {
    return false;
  }
  if (!press) {
    releasedAt_[code] = time;
    released_[code] = true;
    return true;
  }
  if (released_[code] && releasedAt_[code] != time) {
    held_[code] = false;
    return false;
  }
  return true;
}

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
      keys_.Opened(KeysDown());
      return false;
    }
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) {
      return false;
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    return keys_.Swallows(event->type() == QEvent::KeyPress, key->nativeScanCode(), key->timestamp());
  }

 private:
  QWidget& window_;
  HeldKeys keys_;
};

}  // namespace

void IgnoreKeysHeldWhenOpened(QWidget& window) { new HeldKeyFilter(window); }

}  // namespace bankwright
