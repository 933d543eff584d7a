#pragma once

#include <bitset>

class QWidget;

namespace bankwright {

// What the X server knows of the keyboard and its focus, where Qt does not
// tell. Both do nothing where the windows are not on an X server: on
// Windows, under Wayland, offscreen.

// A set of X keycodes, which QKeyEvent::nativeScanCode gives on xcb.
using KeyCodes = std::bitset<256>;

// The keys that are down now; none where there is no X server to ask.
[[nodiscard]] KeyCodes KeysDown();

// Whether the X input focus is in the window; true where there is no X
// server to ask.
[[nodiscard]] bool HasInputFocus(QWidget& window);

// If the X input focus is in the window, sends the window a FocusIn, so that
// Qt takes in the focus that the X server gave it earlier.
void ResendFocusInIfFocused(QWidget& window);

}  // namespace bankwright
