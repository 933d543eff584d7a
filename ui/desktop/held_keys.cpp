#include "ui/desktop/held_keys.h"

#include <QKeyEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include "ui/desktop/native_window.h"

namespace bankwright {

void HeldKeys::Opened(const KeyCodes& down) {
  held_ = down;
  seen_.fill({});
  awayWhileHeld_.reset();
  pressedSinceOpened_.clear();
}

KeyCodes HeldKeys::Released() const {
  KeyCodes released;
  for (std::size_t code = 0; code < seen_.size(); ++code) {
    released[code] = seen_[code].releasedAt.has_value();
  }
  return released;
}

void HeldKeys::Away(const KeyCodes& down) {
  const KeyCodes released = Released();
  held_ &= down | released;
  // Up and down again before the next look: any press from now on is one.
  awayWhileHeld_ |= held_ & ~released;
}

bool HeldKeys::Swallows(const KeyEventFacts& event) {
  if (event.press && event.autoRepeat && !pressedSinceOpened_.contains(event.code)) {
    return true;
  }
  const std::uint32_t code = event.code;
  if (code < held_.size() && held_[code]) {
    SeenKey& seen = seen_[code];
    const bool quietBefore = seen.lastEventAt && event.time - *seen.lastEventAt > kLongestRepeatGapMilliseconds;
    seen.lastEventAt = event.time;
    if (!event.press) {
      seen.releasedAt = event.time;
      return true;
    }
    if (seen.releasedAt ? *seen.releasedAt == event.time : !(awayWhileHeld_[code] || quietBefore)) {
      return true;
    }
    held_[code] = false;
  }
  if (event.press && !event.autoRepeat) {
    pressedSinceOpened_.insert(code);
  }
  return false;
}

namespace {

// Keeps the held keys' events from a window's controls. Belongs to the window.
class HeldKeyFilter final : public QObject {
 public:
  explicit HeldKeyFilter(QWidget& window) : QObject(&window), window_(window) {
    // Qt does not always report the window's deactivation and activation
    // when the user goes to another program and comes back; the X server is
    // asked instead, as long as a held key's release is not seen.
    awayCheck_.setInterval(kAwayCheckMilliseconds);
    connect(&awayCheck_, &QTimer::timeout, this, [this] {
      if (!HasInputFocus(window_)) {
        keys_.Away(KeysDown());
      }
      if (!keys_.Unreleased()) {
        awayCheck_.stop();
      }
    });
    // Key events reach the native window before the control with the focus.
    NativeWindow(window).installEventFilter(this);
  }

  void Begin() {
    keys_.Opened(KeysDown());
    if (keys_.Unreleased()) {
      awayCheck_.start();
    }
  }

 protected:
  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) {
      return false;
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    return keys_.Swallows({event->type() == QEvent::KeyPress, key->isAutoRepeat(), key->nativeScanCode(),
                           key->timestamp()});
  }

 private:
  QWidget& window_;
  static constexpr int kAwayCheckMilliseconds = 100;
  HeldKeys keys_;
  QTimer awayCheck_;
};

HeldKeyFilter& FilterOf(QWidget& window) {
  for (QObject* child : window.children()) {
    if (auto* filter = dynamic_cast<HeldKeyFilter*>(child)) {
      return *filter;
    }
  }
  return *new HeldKeyFilter(window);
}

// Begins a window's filter when another window shows or hides.
class Trigger final : public QObject {
 public:
  Trigger(QWidget& watched, QEvent::Type type, HeldKeyFilter& filter)
      : QObject(&watched), type_(type), filter_(filter) {
    watched.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    if (event->type() == type_) {
      filter_.Begin();
    }
    return false;
  }

 private:
  QEvent::Type type_;
  HeldKeyFilter& filter_;
};

}  // namespace

void IgnoreKeysHeldWhenOpened(QWidget& window) { new Trigger(window, QEvent::Show, FilterOf(window)); }

void IgnoreKeysHeldWhenClosed(QWidget& window, QWidget& owner) {
  new Trigger(window, QEvent::Hide, FilterOf(*owner.window()));
}

}  // namespace bankwright
