#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

namespace bankwright {

// Keeps a window that holds its owner blocked (the About window, an error box)
// where the user can reach it. A window manager may minimise it, or minimise
// the owner and its transients with it, and leave nothing on screen to bring
// them back: the window then restores itself at once, the owner with it. When
// the owner is activated or clicked, the window comes back and is raised.
// Belongs to the window.
class KeepInReach final : public QObject {
 public:
  KeepInReach(QWidget& window, QWidget& owner);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void RestoreSoon();
  void Restore();

  QWidget& window_;
  QPointer<QWidget> owner_;
};

}  // namespace bankwright
