#include "ui/desktop/x11_input.h"

#include <QWidget>
#include <QWindow>

#ifdef BANKWRIGHT_X11
#include <array>
#include <cstring>

#include "ui/desktop/native_window.h"
#include "ui/desktop/x11_connection.h"
#endif

namespace bankwright {

#ifdef BANKWRIGHT_X11

KeyCodes KeysDown() {
  KeyCodes down;
  xcb_connection_t* connection = X11Connection();
  if (connection == nullptr) {
    return down;
  }
  const XcbReply<xcb_query_keymap_reply_t> reply(
      xcb_query_keymap_reply(connection, xcb_query_keymap(connection), nullptr), &std::free);
  if (!reply) {
    return down;
  }
  // 32 bytes: bit (code % 8) of byte (code / 8) is keycode code.
  for (std::size_t code = 0; code < down.size(); ++code) {
    down[code] = (reply->keys[code / 8] >> (code % 8)) & 1U;
  }
  return down;
}

bool HasInputFocus(QWidget& window) {
  xcb_connection_t* connection = X11Connection();
  if (connection == nullptr) {
    return true;
  }
  const XcbReply<xcb_get_input_focus_reply_t> focus(
      xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr), &std::free);
  return focus && focus->focus == static_cast<xcb_window_t>(NativeWindow(window).winId());
}

void ResendFocusInIfFocused(QWidget& window) {
  xcb_connection_t* connection = X11Connection();
  if (connection == nullptr || !HasInputFocus(window)) {
    return;
  }
  const auto id = static_cast<xcb_window_t>(NativeWindow(window).winId());
  xcb_focus_in_event_t event{};
  event.response_type = XCB_FOCUS_IN;
  event.detail = XCB_NOTIFY_DETAIL_NONLINEAR;
  event.event = id;
  event.mode = XCB_NOTIFY_MODE_NORMAL;
  // The X server sends every event as 32 bytes.
  std::array<char, 32> bytes{};
  std::memcpy(bytes.data(), &event, sizeof event);
  xcb_send_event(connection, 0, id, XCB_EVENT_MASK_FOCUS_CHANGE, bytes.data());
  xcb_flush(connection);
}

#else

KeyCodes KeysDown() { return {}; }
bool HasInputFocus(QWidget& /*window*/) { return true; }
void ResendFocusInIfFocused(QWidget& /*window*/) {}

#endif

}  // namespace bankwright
