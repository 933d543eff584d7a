#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

namespace bankwright {

// Restores a window that holds its owner blocked (the About window, an error
// box) whenever it could be lost: a window manager may minimise it, or the
// owner and its transients with it, and leave nothing on screen to bring them
// back; the window then restores itself at once, the owner with it. When the
// owner is activated or clicked, the window comes back and is raised.
// Workaround for Qt 6.4.2, which has no window flag that keeps a window from
// being minimised on X11 (QXcbWindow::setMotifWmHints can only leave the
// function out, and window managers' own keys and task-bar menus minimise
// whatever the Motif hints say). It can
// go once the desktop test's "comes back when minimised" checks hold without
// it under every window manager the test runs.
// When the window closes, the owner takes the keyboard focus again, also
// when the window manager gave it the X input focus while it was blocked.
// Workaround for Qt 6.4.2 under KWin: a click on the main window while the
// error box opens leaves the main window active in KWin, and
// QXcbWindow::doFocusIn hands the FocusIn it gets on to the box
// (relayFocusToModalWindow) instead of taking it. When the box closes the X
// server has no FocusIn left to send, so once QXcbConnection's focus-in timer
// runs out Qt takes the program as inactive: no control has the focus and
// typed keys go nowhere. The owner is then sent the FocusIn it missed. This
// can go once the desktop test's "after an impatient error box" check holds
// under KWin without it.
// Belongs to the window.
class OwnedWindowRestorer final : public QObject {
 public:
  OwnedWindowRestorer(QWidget& window, QWidget& owner);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void RestoreSoon();
  void Restore();

  QWidget& window_;
  QPointer<QWidget> owner_;
};

}  // namespace bankwright
