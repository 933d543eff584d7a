#include "window_test_support.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QTest>
#include <QTimer>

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

QList<Form2*> OpenAboutWindows() {
  QList<Form2*> windows;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (auto* about = qobject_cast<Form2*>(window); about != nullptr && about->isVisible()) {
      windows << about;
    }
  }
  return windows;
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

int CountPixels(const QImage& image, QRect logical, const std::function<bool(QColor)>& test) {
  const qreal ratio = image.devicePixelRatio();
  const QRect device = QRectF(QPointF(logical.topLeft()) * ratio, QSizeF(logical.size()) * ratio).toAlignedRect();
  int count = 0;
  for (int x = device.left(); x <= device.right(); ++x) {
    for (int y = device.top(); y <= device.bottom(); ++y) {
      count += test(image.pixelColor(x, y)) ? 1 : 0;
    }
  }
  return count;
}

bool IsDark(QColor colour) { return qGray(colour.rgb()) < 128; }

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

}  // namespace bankwright::test
