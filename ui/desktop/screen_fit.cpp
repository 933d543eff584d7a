#include "ui/desktop/screen_fit.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <limits>

namespace bankwright {
namespace {

// The least move along one axis that puts [start, start + length) inside
// [areaStart, areaStart + areaLength), or its start at areaStart if it is
// longer.
int Shift(int start, int length, int areaStart, int areaLength) {
  if (length > areaLength || start < areaStart) {
    return areaStart - start;
  }
  return std::min(0, areaStart + areaLength - (start + length));
}

QPoint ShiftInto(QRect frame, QRect area) {
  return {Shift(frame.x(), frame.width(), area.x(), area.width()),
          Shift(frame.y(), frame.height(), area.y(), area.height())};
}

long long Overlap(QRect frame, QRect area) {
  const QRect common = frame.intersected(area);
  return common.isEmpty() ? 0 : static_cast<long long>(common.width()) * common.height();
}

class ScreenFit final : public QObject {
 public:
  explicit ScreenFit(QWidget& window) : QObject(&window), window_(window) {
    window.installEventFilter(this);
    Fit();
  }

 protected:
  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    if (event->type() == QEvent::Show) {
      // Once the window manager has placed it.
      QTimer::singleShot(0, this, &ScreenFit::Fit);
    } else if (event->type() == QEvent::Move && !framed_ && window_.frameGeometry() != window_.geometry()) {
      framed_ = true;  // the frame is known at last: fit it too, once
      Fit();
    }
    return false;
  }

 private:
  void Fit() {
    QList<QRect> areas;
    for (const QScreen* screen : QGuiApplication::screens()) {
      areas << screen->availableGeometry();
    }
    const QRect frame = window_.frameGeometry();
    const QRect fitted = FittedToScreens(frame, areas);
    if (fitted != frame) {
      // As the client area was placed: a frame not yet known stays out.
      window_.setGeometry(window_.geometry().translated(fitted.topLeft() - frame.topLeft()));
    }
  }

  QWidget& window_;
  bool framed_ = false;
};

}  // namespace

QRect FittedToScreens(QRect frame, const QList<QRect>& availableAreas) {
  if (availableAreas.isEmpty() ||
      std::any_of(availableAreas.begin(), availableAreas.end(), [frame](QRect area) { return area.contains(frame); })) {
    return frame;
  }
  const QRect* best = nullptr;
  long long bestOverlap = 0;
  int bestDistance = std::numeric_limits<int>::max();
  for (const QRect& area : availableAreas) {
    const QPoint shift = ShiftInto(frame, area);
    const long long overlap = Overlap(frame, area);
    const int distance = std::abs(shift.x()) + std::abs(shift.y());
    if (best == nullptr || overlap > bestOverlap || (overlap == bestOverlap && distance < bestDistance)) {
      best = &area;
      bestOverlap = overlap;
      bestDistance = distance;
    }
  }
  return frame.translated(ShiftInto(frame, *best));
}

void KeepWithinScreens(QWidget& window) { new ScreenFit(window); }

}  // namespace bankwright
