#include "ui/desktop/screen_fit.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QMargins>
#include <QtMath>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <limits>
#include <optional>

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

QList<QRect> AvailableAreas() {
  QList<QRect> areas;
  for (const QScreen* screen : QGuiApplication::screens()) {
    areas << screen->availableGeometry();
  }
  return areas;
}

// Wholly on a screen, or where it cannot be, its top left on one.
bool OnScreens(QRect frame) {
  const QList<QRect> areas = AvailableAreas();
  return std::any_of(areas.begin(), areas.end(), [frame](QRect area) {
    const bool fits = frame.width() <= area.width() && frame.height() <= area.height();
    return fits ? area.contains(frame) : area.contains(frame.topLeft());
  });
}

// What the window manager puts round a client area, where Qt knows it yet.
QMargins FrameMargins(const QWidget& window) {
  const QRect frame = window.frameGeometry();
  const QRect client = window.geometry();
  return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
          frame.bottom() - client.bottom()};
}

// Whether Qt knows the window's frame yet: a window without one has none to
// learn.
bool FrameKnown(const QWidget& window) {
  return window.windowFlags().testFlag(Qt::FramelessWindowHint) || !FrameMargins(window).isNull();
}

// Before the window manager has framed a window: the frame of another of
// the program's windows, else a title bar and borders as most draw them.
// At a fractional scale Qt rounds the frame's place and size each to whole
// logical pixels, and the frame may be a pixel larger than it says.
QMargins KnownOrLikelyFrameMargins(const QWidget& window) {
  const qreal ratio = window.devicePixelRatioF();
  const int rounding = ratio == qFloor(ratio) ? 0 : 1;
  const QMargins slack(rounding, rounding, rounding, rounding);
  if (FrameKnown(window)) {
    return FrameMargins(window) + slack;
  }
  for (const QWidget* other : QApplication::topLevelWidgets()) {
    if (other != &window && other->isVisible() && !other->windowFlags().testFlag(Qt::FramelessWindowHint)) {
      if (const QMargins known = FrameMargins(*other); !known.isNull()) {
        // Windows may cut a window larger than the screen down to it, frame
        // and all, which leaves Qt reporting a frame narrower than the window.
        return QMargins(std::max(0, known.left()), std::max(0, known.top()), std::max(0, known.right()),
                        std::max(0, known.bottom())) +
               slack;
      }
    }
  }
  constexpr int kBorder = 6;
  constexpr int kTitleBar = 32;  // device pixels, with its border
  const int border = qCeil(kBorder / ratio);
  return QMargins(border, qCeil(kTitleBar / ratio), border, border) + slack;
}

// The place is the program's when it opens a window, and the user's after:
// a window is fitted when it is set up and shown, and once more when its
// frame becomes known if it is still where it was put; never after the user
// or the window manager moved it, nor when it is restored or its workspace
// comes back.
class ScreenFit final : public QObject {
 public:
  explicit ScreenFit(QWidget& window) : QObject(&window), window_(window) {
    window.installEventFilter(this);
    Place();
  }

 protected:
  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    if (placing_) {
      return false;
    }
    if (event->type() == QEvent::Show && !event->spontaneous()) {
      Place();
      // A window that sizes itself as it is shown (a message box lays itself
      // out in its show event, after this) is fitted again at its size.
      QTimer::singleShot(0, this, [this] {
        if (window_.geometry().topLeft() == placed_ && !OnScreens(window_.frameGeometry())) {
          Place();
        }
      });
    } else if (!settled_ && (event->type() == QEvent::Move || event->type() == QEvent::Paint ||
                             event->type() == QEvent::WindowActivate)) {
      Correct();
    }
    return false;
  }

 private:
  void Place() {
    // A frame guessed now is corrected once known.
    settled_ = FrameKnown(window_);
    const QRect current = window_.geometry();
    // Where the program put it, before a fit with a frame guessed then.
    const QRect wanted = current.topLeft() == placed_ ? current.translated(-shift_) : current;
    const QRect frame = wanted.marginsAdded(KnownOrLikelyFrameMargins(window_));
    shift_ = FittedToScreens(frame, AvailableAreas()).topLeft() - frame.topLeft();
    if (wanted.translated(shift_) != current) {
      placing_ = true;
      window_.setGeometry(wanted.translated(shift_));
      placing_ = false;
    }
    placed_ = window_.geometry().topLeft();
  }

  void Correct() {
    if (window_.geometry().topLeft() != placed_) {
      settled_ = true;  // moved by the user or the window manager: theirs now
      return;
    }
    if (!FrameKnown(window_)) {
      return;
    }
    settled_ = true;
    // Only where the frame as it is is off the screens: some window managers
    // put a window taller than the screen up to its client area's top when
    // moved at all.
    if (!OnScreens(window_.frameGeometry())) {
      Place();
    }
  }

  QWidget& window_;
  bool placing_ = false;
  std::optional<QPoint> placed_;  // where the last fit left it
  QPoint shift_;                  // how far that fit moved it
  bool settled_ = false;  // no correction to come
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
