#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <set>

#include "ui/desktop/x11_input.h"

class QWidget;

namespace bankwright {

// A key that was already down when the window opened does nothing in it until
// it has been released; a new press then acts as usual. Holding Enter on a
// button that opens the window would otherwise let the key's repeats act on
// the window's own button and close it before it could be read: Qt does not
// always report the first repeat that reaches a newly opened window as one.
// Creates the window's native window if it has none yet.
void IgnoreKeysHeldWhenOpened(QWidget& window);

// Likewise for the owner when the owned window closes: Enter held on About's
// Exit must not press the button that gets the focus back, About.
void IgnoreKeysHeldWhenClosed(QWidget& window, QWidget& owner);

// A key event as the rule needs it.
struct KeyEventFacts {
  bool press = true;
  bool autoRepeat = false;  // as the window system flagged it
  std::uint32_t code = 0;   // its native scan code: the X keycode on X11
  std::uint64_t time = 0;   // the window system's time, in milliseconds
};

// The rule itself.
// - A repeat that the window system flags as one (Windows always does) is
//   the held key's while the window has seen no press of its own of it.
// - The X server repeats a held key as a release and a press with one
//   timestamp, not always flagged; a press with another time than the last
//   release is the user's own. The server's word on whether the key is up is
//   not trusted while the window has the keyboard: it may come after repeats
//   that are still queued, and some servers (weston's XWayland) never report
//   the key up.
// - A key released while another program had the keyboard, which the
//   window never saw, is up: the server is asked while the window does not
//   have the keyboard, when no repeat of the key can be queued for it. A key
//   still down then may yet be let go before the window has it back, so
//   its next press that is no repeat is a new one.
// - A held key repeats at least once a second. A press that comes longer
//   after the window last saw the key is the user's own: the release went
//   where the window could not see it, while the server still says the key
//   is down (weston's XWayland).
class HeldKeys {
 public:
  // The window opened, or began to count as opened, with these keys down
  // (none known where there is no X server to ask).
  void Opened(const KeyCodes& down);
  // Another program has the keyboard, and these keys are down: the held
  // keys that are not were released there.
  void Away(const KeyCodes& down);
  // Whether a held key may yet be released where the window cannot see it.
  [[nodiscard]] bool Unreleased() const { return (held_ & ~Released()).any(); }
  // Whether the window's controls must not see this key event.
  [[nodiscard]] bool Swallows(const KeyEventFacts& event);

 private:
  // What the window has seen of a held key since it opened: the times of
  // its last event and of its release.
  struct SeenKey {
    std::optional<std::uint64_t> lastEventAt;
    std::optional<std::uint64_t> releasedAt;
  };
  [[nodiscard]] KeyCodes Released() const;

  KeyCodes held_;
  std::array<SeenKey, KeyCodes{}.size()> seen_{};
  static constexpr std::uint64_t kLongestRepeatGapMilliseconds = 1000;
  KeyCodes awayWhileHeld_;  // held, unreleased, while another program had the keyboard
  std::set<std::uint32_t> pressedSinceOpened_;
};

}  // namespace bankwright
