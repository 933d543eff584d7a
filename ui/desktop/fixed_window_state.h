#pragma once

#include <QObject>
#include <QRect>

class QWidget;

namespace bankwright {

// Keeps a window of fixed size (minimum = maximum) at its size and never
// maximised or full screen, whatever a window manager does to it: some
// maximise or enlarge a window against its size hints when a key or a pager
// asks them to. Workaround for Qt 6.4.2: QXcbWindow::handleConfigureNotifyEvent
// and QWidget take whatever geometry and state the window manager reports,
// fixed size or not. It can go once a Qt window of fixed size, maximised by
// `wmctrl -b add,maximized_vert,maximized_horz` under Openbox, keeps its
// size without it (the desktop test's "refuses maximise" check). Belongs to
// the window.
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
