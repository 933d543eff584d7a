#pragma once

#include <QObject>
#include <QRect>

class QWidget;

namespace bankwright {

// Keeps a window of fixed size (minimum = maximum) at its size and never
// maximised or full screen, whatever a window manager does to it: some
// maximise or enlarge a window against its size hints when a key or a pager
// asks them to. Workaround for Qt 6.4.2 and 6.8.2:
// QXcbWindow::handleConfigureNotifyEvent and QWidget take whatever geometry
// and state the window manager reports, fixed size or not. It can go once a
// Qt window of fixed size, asked by `wmctrl -b add,fullscreen`, keeps its
// size without it under every window manager of the desktop test
// (check_main_window_never_full_screen). Maximise alone is no sign: Qt 6.8
// keeps the size there by itself under Openbox. Belongs to the window.
class FixedWindowState final : public QObject {
 public:
  explicit FixedWindowState(QWidget& window);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Restore();

  QWidget& window_;
  QRect normalGeometry_;  // where it was last seen at its size, not enlarged
  bool restorePending_ = false;
};

}  // namespace bankwright
