#include "window_test_support.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QTest>
#include <QTimer>
#include <QPainter>
#include <algorithm>
#include <map>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

#include "ui/windows/application_setup.h"

namespace bankwright::test {

std::unique_ptr<Form1> ShowMainWindow() {
  // Once, as the program does before its first window.
  [[maybe_unused]] static const bool setUp = (SetUpApplication(), true);
  auto mainWindow = std::make_unique<Form1>();
  mainWindow->show();
  if (!QTest::qWaitForWindowExposed(mainWindow.get())) {
    qFatal("the main window was never exposed");
  }
  return mainWindow;
}

Form2& OpenAbout(Form1& mainWindow) {
  ClickWithMouse(Find(mainWindow, "Command4"));
  const QList<Form2*> windows = OpenAboutWindows();
  if (windows.size() != 1) {
    qFatal("%lld About windows open", static_cast<long long>(windows.size()));
  }
  return *windows.front();
}

void FinishDeletions() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

void CloseAllWindows(std::unique_ptr<Form1>& mainWindow) {
  qDeleteAll(OpenAboutWindows());
  mainWindow.reset();
  FinishDeletions();
}

void SendKeyRepeats(QWindow& window, Qt::Key key, const QString& text, int count) {
  for (int repeat = 0; repeat < count; ++repeat) {
    QTest::simulateEvent(&window, true, key, Qt::NoModifier, text, true);
  }
}

void WaitUntil(const std::function<bool()>& condition) {
  // The caller's own check reports a timeout.
  static_cast<void>(QTest::qWaitFor(condition));
}

QString FocusName(const QWidget& window) {
  const QWidget* focus = window.focusWidget();
  return focus == nullptr ? QStringLiteral("(none)") : focus->objectName();
}

void TypeIntoFocus(const QWidget& window, const QString& text) {
  for (const QChar character : text) {
    QTest::keyClicks(window.focusWidget(), QString(character));
  }
}

void TypeText(QWidget& field, const QString& text) {
  QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
  QApplication::sendEvent(&field, &press);
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, text);
  QApplication::sendEvent(&field, &release);
}

void Paste(QWidget& field, const QString& text) {
  QGuiApplication::clipboard()->setText(text);
  QTest::keyClick(&field, Qt::Key_V, Qt::ControlModifier);
}

void ClickWithMouse(QWidget& control) { QTest::mouseClick(&control, Qt::LeftButton); }

QImage Render(QWidget& window) { return window.grab().toImage(); }

QColor ColourAt(const QImage& image, QPoint logical) {
  const QPointF centre = (QPointF(logical) + QPointF(0.5, 0.5)) * image.devicePixelRatio();
  return image.pixelColor(static_cast<int>(centre.x()), static_cast<int>(centre.y()));
}

namespace {

// The device pixels of a logical rectangle.
QRect DeviceRect(const QImage& image, QRect logical) {
  const qreal ratio = image.devicePixelRatio();
  return QRectF(QPointF(logical.topLeft()) * ratio, QSizeF(logical.size()) * ratio).toAlignedRect();
}

}  // namespace

int CountPixels(const QImage& image, QRect logical, const std::function<bool(QColor)>& test) {
  const QRect device = DeviceRect(image, logical);
  int count = 0;
  for (int x = device.left(); x <= device.right(); ++x) {
    for (int y = device.top(); y <= device.bottom(); ++y) {
      count += test(image.pixelColor(x, y)) ? 1 : 0;
    }
  }
  return count;
}

bool IsDark(QColor colour) { return qGray(colour.rgb()) < 128; }

namespace {

QRgb CommonestColour(const QImage& image, QRect device) {
  std::map<QRgb, int> counts;
  for (int y = device.top(); y <= device.bottom(); ++y) {
    for (int x = device.left(); x <= device.right(); ++x) {
      ++counts[image.pixel(x, y)];
    }
  }
  return std::max_element(counts.begin(), counts.end(),
                          [](const auto& left, const auto& right) { return left.second < right.second; })
      ->first;
}

double CaptionInk(const QImage& image, QRect logical) {
  const QRect device = DeviceRect(image, logical);
  const int background = qGray(CommonestColour(image, device));
  double ink = 0;
  for (int y = device.top(); y <= device.bottom(); ++y) {
    for (int x = device.left(); x <= device.right(); ++x) {
      ink += std::max(0, background - qGray(image.pixel(x, y))) / double(background);
    }
  }
  const qreal ratio = image.devicePixelRatio();
  return ink / (ratio * ratio);
}

QImage RegularCaption(QWidget& control, const QString& caption) {
  const QImage drawn = Render(control);
  QImage regular(drawn.size(), QImage::Format_RGB32);
  regular.setDevicePixelRatio(drawn.devicePixelRatio());
  regular.fill(CommonestColour(drawn, drawn.rect()));
  QPainter painter(&regular);
  QFont font = control.font();
  font.setBold(false);
  painter.setFont(font);
  painter.setPen(Qt::black);
  painter.drawText(control.rect(), Qt::AlignCenter, caption);
  return regular;
}

}  // namespace

double InkOverRegular(QAbstractButton& button) {
  // Inside the button's frame, which is not the caption's.
  const QRect inside = button.rect().adjusted(3, 3, -3, -3);
  return CaptionInk(Render(button), inside) / CaptionInk(RegularCaption(button, button.text()), inside);
}

MessageBoxSeen DismissMessageBox(const QWidget& window, const std::function<void()>& action) {
  MessageBoxSeen seen;
  QTimer watcher;
  watcher.setInterval(0);
  QObject::connect(&watcher, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) {
      return;
    }
    watcher.stop();
    seen.shown = true;
    seen.title = box->windowTitle();
    seen.text = box->text();
    seen.icon = box->icon();
    seen.buttons = box->standardButtons();
    seen.buttonCount = box->buttons().size();
    seen.focusWhileShown = FocusName(window);
    if (QAbstractButton* ok = box->button(QMessageBox::Ok)) {
      ok->click();
    } else {
      box->reject();
    }
  });
  watcher.start();
  action();
  watcher.stop();
  return seen;
}

#ifdef Q_OS_WIN
bool HasSizingFrame(const QWidget& window) {
  return (GetWindowLongPtrW(reinterpret_cast<HWND>(window.winId()), GWL_STYLE) & WS_THICKFRAME) != 0;
}
#endif

}  // namespace bankwright::test
