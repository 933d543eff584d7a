#pragma once

// The two kinds of window the program has, as window managers are to treat
// them: one call each applies all that a kind needs, in the order it needs.

class QWidget;

namespace bankwright {

// The main window, of fixed size at a fixed place (or as near as the screens
// allow it to be wholly on one): the window manager is offered moving and
// closing only, and whatever it does the window stays at
// its size, never maximised or full screen. Call at the end of the window's
// set-up, after its last change of window flags.
void MakeFixedMainWindow(QWidget& window);

// A window that holds its owner blocked (the About window, an error box):
// wholly on a screen, above the owner as its transient, offered moving and
// closing only, kept at its size, out of task bars and pagers when it is a
// tool window, brought back with its owner whenever a window manager hides
// either, handing the focus back to its owner when it closes, and deaf to a
// key that was down when it opened until that key is released. Call before
// it is shown, after its last change of window flags.
void MakeOwnedWindow(QWidget& window, QWidget& owner);

}  // namespace bankwright
