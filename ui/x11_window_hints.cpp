/*
 * Writes window-manager properties straight to the X server over Qt's own connection. Both public
 * functions build an array of 32-bit values and hand it to ChangeProperty, one replacing the
 * property and the other appending to it. Without an X11 connection they return early, and without
 * BANKWRIGHT_X11 they are empty, so callers need no platform checks.
 */
#include "ui/x11_window_hints.h"

#include <QWidget>

#ifdef BANKWRIGHT_X11
#include <xcb/xcb.h>

#include <QGuiApplication>
#include <array>
#include <cstdlib>
#include <cstring>
#include <memory>
#endif

namespace bankwright {

#ifdef BANKWRIGHT_X11
namespace {

// Motif's MwmHints: flags, functions, decorations, input mode, status.
constexpr std::uint32_t kHintsFunctions = 1U << 0;
constexpr std::uint32_t kHintsDecorations = 1U << 1;
constexpr std::uint32_t kFunctionMove = 1U << 2;
constexpr std::uint32_t kFunctionClose = 1U << 5;
constexpr std::uint32_t kDecorationBorder = 1U << 1;
constexpr std::uint32_t kDecorationTitle = 1U << 3;
constexpr std::uint32_t kDecorationMenu = 1U << 4;

// Null when Qt runs on another platform plugin, such as Wayland or offscreen. The connection
// belongs to Qt and must not be closed here.
xcb_connection_t* Connection() {
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 != nullptr ? x11->connection() : nullptr;
}

// Waits for the server's answer. The 0 lets the server create a name it does not know yet; a
// failed request gives XCB_ATOM_NONE.
xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
  const xcb_intern_atom_cookie_t cookie =
      xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
  // The reply is allocated with malloc, so it is released with free.
  const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
      xcb_intern_atom_reply(connection, cookie, nullptr), &std::free);
  return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

template <std::size_t Count>
void ChangeProperty(QWidget& window, std::uint8_t mode, const char* property, xcb_atom_t type,
                    const std::array<std::uint32_t, Count>& values) {
  xcb_connection_t* connection = Connection();
  if (connection == nullptr) {
    return;
  }
  // winId creates the native window if there is none yet.
  const auto id = static_cast<xcb_window_t>(window.winId());
  xcb_change_property(connection, mode, id, Atom(connection, property), type, 32, Count, values.data());
  // The request would otherwise wait in the output buffer.
  xcb_flush(connection);
}

}  // namespace

void OfferOnlyMoveAndClose(QWidget& window) {
  xcb_connection_t* connection = Connection();
  if (connection == nullptr) {
    return;
  }
  // The flags, 1 | 2 = 3, mark only functions (4 | 32 = 36) and decorations (2 | 8 | 16 = 26) as
  // valid, so the two closing zeros are ignored.
  const std::array<std::uint32_t, 5> hints{kHintsFunctions | kHintsDecorations, kFunctionMove | kFunctionClose,
                                           kDecorationBorder | kDecorationTitle | kDecorationMenu, 0, 0};
  ChangeProperty(window, XCB_PROP_MODE_REPLACE, "_MOTIF_WM_HINTS", Atom(connection, "_MOTIF_WM_HINTS"), hints);
}

void SkipTaskBarAndPager(QWidget& window) {
  xcb_connection_t* connection = Connection();
  if (connection == nullptr) {
    return;
  }
  // Before the window is mapped, _NET_WM_STATE is the state it asks for; Qt
  // adds its own states to what it finds there when it shows the window.
  const std::array<std::uint32_t, 2> states{Atom(connection, "_NET_WM_STATE_SKIP_TASKBAR"),
                                            Atom(connection, "_NET_WM_STATE_SKIP_PAGER")};
  // Appending keeps states that are already in the property.
  ChangeProperty(window, XCB_PROP_MODE_APPEND, "_NET_WM_STATE", XCB_ATOM_ATOM, states);
}

#else

void OfferOnlyMoveAndClose(QWidget& /*window*/) {}
void SkipTaskBarAndPager(QWidget& /*window*/) {}

#endif

}  // namespace bankwright
