#pragma once

#include <QObject>
#include <QRect>

class QWidget;

namespace bankwright {

// Keeps a window of fixed size (minimum = maximum) at its size and never maximised or full screen,
// whatever a window manager does to it: some maximise or enlarge a window
// against its size hints when a key or a pager asks them to. Belongs to the
// window.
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
