#pragma once

#include <array>
#include <cstdint>

#include "ui/desktop/x11_input.h"

class QWidget;

namespace bankwright {

// A key that was already down when the window opened does nothing in it until
// it has been released; a new press then acts as usual. Holding Enter on a
// button that opens the window would otherwise let the key's repeats act on
// the window's own button and close it before it could be read: Qt does not
// always report the first repeat that reaches a newly opened window as one.
// Where the keys cannot be asked for (not on an X server) it does nothing.
// Creates the window's native window if it has none yet.
void IgnoreKeysHeldWhenOpened(QWidget& window);

// The rule itself. The X server repeats a held key as a release and a press
// with one timestamp; a press with another time than the last release is the
// user's own. The server's word on whether the key is up is not needed, nor
// trusted: it may come after repeats that are still queued, and some servers
// (weston's XWayland) never report the key up.
class HeldKeys {
 public:
  // The window opened with these keys down.
  void Opened(const KeyCodes& down);
  // Whether the window must not see this key event: a press or release of a
  // key held since it opened, at the X server's time in milliseconds.
  [[nodiscard]] bool Swallows(bool press, std::uint32_t code, std::uint64_t time);

 private:
  KeyCodes held_;
  std::array<std::uint64_t, KeyCodes{}.size()> releasedAt_{};
  KeyCodes released_;  // whether releasedAt_ holds a time
};

}  // namespace bankwright
