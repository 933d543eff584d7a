#pragma once

class QWidget;

namespace bankwright {

// Window-manager hints that Qt has no setting for. Each creates the window's
// native window if it has none yet. They do nothing where the windows are not
// on an X server: on Windows, under Wayland, offscreen.

// Offers the window manager moving and closing only: no resize, minimise or
// maximise, neither as functions nor as frame decorations; the rest of the
// frame stays as the window flags ask (none for a frameless window).
// Workaround for Qt 6.4.2: QXcbWindow::setMotifWmHints always adds the
// resize function, even for a fixed-size window, and writes the hints again
// whenever the window flags change, so this comes after the last change. It
// can go once `xprop _MOTIF_WM_HINTS` on a fixed-size Qt window without it
// shows no resize function (bit 2 of the second value clear); the desktop
// test's "refuses resizing" checks then hold without it.
void OfferOnlyMoveAndClose(QWidget& window);

// Keeps a window that has not been shown yet out of task bars and pagers.
// Workaround for Qt 6.4.2: QXcbWindow::setNetWmStateOnUnmappedWindow writes
// no _NET_WM_STATE_SKIP_TASKBAR for a Qt::Tool window, and IceWM lists it. It
// can go once `xprop _NET_WM_STATE` on a Qt::Tool window, before anything
// else sets it, names the skip states.
void SkipTaskBarAndPager(QWidget& window);

}  // namespace bankwright
