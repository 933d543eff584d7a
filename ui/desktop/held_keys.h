#pragma once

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

}  // namespace bankwright
