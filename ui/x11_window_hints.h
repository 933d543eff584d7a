#pragma once

class QWidget;

namespace bankwright {

// Window-manager hints that Qt has no setting for. Each creates the window's
// native window if it has none yet. They do nothing where the windows are not
// on an X server: on Windows, under Wayland, offscreen.

// Offers the window manager moving and closing only: no resize, minimise or
// maximise, neither as functions nor as frame decorations; the rest of the
// frame stays as the window flags ask (none for a frameless window). Qt's own
// Motif hints always allow resizing, even for a fixed-size window. Qt writes
// them again when the window flags change, so this comes after the last
// change.
void OfferOnlyMoveAndClose(QWidget& window);

// Keeps a window that has not been shown yet out of task bars and pagers;
// Qt::Tool alone does not on X11.
void SkipTaskBarAndPager(QWidget& window);

}  // namespace bankwright
