#include "ui/desktop/window_kinds.h"

#include <QWidget>
#include <QWindow>

#include "ui/desktop/fixed_window_state.h"
#include "ui/desktop/held_keys.h"
#include "ui/desktop/native_window.h"
#include "ui/desktop/owned_window_restorer.h"
#include "ui/desktop/screen_fit.h"
#include "ui/desktop/x11_window_hints.h"

namespace bankwright {

namespace {

// Windows greys Size out in the window menu of a window without a sizing
// frame. Changing a flag keeps the frame's place, not the client area's;
// a window that places itself as it opens (a message box) is left to do so.
void GiveNoSizingFrame(QWidget& window) {
  const QRect place = window.geometry();
  const bool placed = window.testAttribute(Qt::WA_Moved);
  window.setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
  if (placed) {
    window.setGeometry(place);
  }
}

}  // namespace

void MakeFixedMainWindow(QWidget& window) {
  GiveNoSizingFrame(window);
  KeepWithinScreens(window);
  new FixedWindowState(window);
  // Last: Qt writes its own Motif hints again whenever the flags change.
  OfferOnlyMoveAndClose(window);
}

void MakeOwnedWindow(QWidget& window, QWidget& owner) {
  GiveNoSizingFrame(window);
  // Its native window first: the hints below are written to it.
  NativeWindow(window).setTransientParent(&NativeWindow(*owner.window()));
  if ((window.windowFlags() & Qt::WindowType_Mask) == Qt::Tool) {
    SkipTaskBarAndPager(window);
  }
  OfferOnlyMoveAndClose(window);  // and so refuse to be minimised where it can
  KeepWithinScreens(window);
  new FixedWindowState(window);
  new OwnedWindowRestorer(window, owner);
  IgnoreKeysHeldWhenOpened(window);
  IgnoreKeysHeldWhenClosed(window, owner);
}

}  // namespace bankwright
