#pragma once

// The program's own connection to the X server, for the requests that Qt has
// no call for. Only for the room's X11 code (BANKWRIGHT_X11).

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace bankwright {

template <typename Reply>
using XcbReply = std::unique_ptr<Reply, decltype(&std::free)>;

// Null where the windows are not on an X server: under Wayland, offscreen.
xcb_connection_t* X11Connection();

}  // namespace bankwright
