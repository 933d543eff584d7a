#include "ui/desktop/x11_window_hints.h"

#include <QWidget>
#include <QWindow>

#ifdef BANKWRIGHT_X11
#include <algorithm>
#include <array>
#include <cstring>

#include "ui/desktop/native_window.h"
#include "ui/desktop/x11_connection.h"
#endif

namespace bankwright {

#ifdef BANKWRIGHT_X11
namespace {

// Motif's MwmHints: flags, functions, decorations, input mode, status. With
// the "all" bit set, the other bits name what is left out.
using MotifHints = std::array<std::uint32_t, 5>;
constexpr std::uint32_t kHintsFunctions = 1U << 0;
constexpr std::uint32_t kHintsDecorations = 1U << 1;
constexpr std::uint32_t kFunctionMove = 1U << 2;
constexpr std::uint32_t kFunctionClose = 1U << 5;
constexpr std::uint32_t kDecorationAll = 1U << 0;
constexpr std::uint32_t kDecorationBorder = 1U << 1;
constexpr std::uint32_t kDecorationResizeHandles = 1U << 2;
constexpr std::uint32_t kDecorationTitle = 1U << 3;
constexpr std::uint32_t kDecorationMenu = 1U << 4;
constexpr std::uint32_t kDecorationMinimise = 1U << 5;
constexpr std::uint32_t kDecorationMaximise = 1U << 6;

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
  const xcb_intern_atom_cookie_t cookie =
      xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
  const XcbReply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(connection, cookie, nullptr), &std::free);
  return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// The hints as Qt wrote them; all zero, which asks for nothing, if it wrote none.
MotifHints ReadMotifHints(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t atom) {
  MotifHints hints{};
  const xcb_get_property_cookie_t cookie =
      xcb_get_property(connection, 0, window, atom, atom, 0, static_cast<std::uint32_t>(hints.size()));
  const XcbReply<xcb_get_property_reply_t> reply(xcb_get_property_reply(connection, cookie, nullptr), &std::free);
  if (reply && reply->format == 32) {
    const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    std::copy_n(values, std::min<std::size_t>(reply->value_len, hints.size()), hints.begin());
  }
  return hints;
}

// The decorations that a frame of these hints shows, without resize handles
// and minimise and maximise buttons.
std::uint32_t FixedFrameDecorations(const MotifHints& hints) {
  constexpr std::uint32_t kLeftOut = kDecorationResizeHandles | kDecorationMinimise | kDecorationMaximise;
  constexpr std::uint32_t kEvery = kDecorationBorder | kDecorationTitle | kDecorationMenu | kLeftOut;
  if (!(hints[0] & kHintsDecorations)) {
    return kEvery & ~kLeftOut;  // none asked for: a whole frame
  }
  const std::uint32_t shown = hints[2] & kDecorationAll ? kEvery & ~hints[2] : hints[2];
  return shown & ~kLeftOut;
}

}  // namespace

void OfferOnlyMoveAndClose(QWidget& window) {
  xcb_connection_t* connection = X11Connection();
  if (connection == nullptr) {
    return;
  }
  const auto id = static_cast<xcb_window_t>(NativeWindow(window).winId());
  const xcb_atom_t atom = Atom(connection, "_MOTIF_WM_HINTS");
  MotifHints hints = ReadMotifHints(connection, id, atom);
  hints[2] = FixedFrameDecorations(hints);
  hints[1] = kFunctionMove | kFunctionClose;
  hints[0] |= kHintsFunctions | kHintsDecorations;
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, atom, atom, 32, hints.size(), hints.data());
  xcb_flush(connection);
}

void SkipTaskBarAndPager(QWidget& window) {
  xcb_connection_t* connection = X11Connection();
  if (connection == nullptr) {
    return;
  }
  // Before the window is mapped, _NET_WM_STATE is the state it asks for; Qt
  // adds its own states to what it finds there when it shows the window.
  const std::array<xcb_atom_t, 2> states{Atom(connection, "_NET_WM_STATE_SKIP_TASKBAR"),
                                         Atom(connection, "_NET_WM_STATE_SKIP_PAGER")};
  xcb_change_property(connection, XCB_PROP_MODE_APPEND, static_cast<xcb_window_t>(NativeWindow(window).winId()),
                      Atom(connection, "_NET_WM_STATE"), XCB_ATOM_ATOM, 32, states.size(), states.data());
  xcb_flush(connection);
}

#else

void OfferOnlyMoveAndClose(QWidget& /*window*/) {}
void SkipTaskBarAndPager(QWidget& /*window*/) {}

#endif

}  // namespace bankwright
