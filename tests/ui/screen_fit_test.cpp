// A window keeps its designed place where it fits on a screen, and is moved
// as little as it takes to lie wholly on one where it does not.

#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QTest>
#include <memory>

#include "ui/desktop/screen_fit.h"
#include "ui/windows/form1.h"
#include "ui/windows/form2.h"
#include "window_test_support.h"

using bankwright::FittedToScreens;
using bankwright::Form1;
using namespace bankwright::test;

namespace {

// Where the main window and the About window are expected on the screens
// the test runs on: the "expectedPlaces" of its screen set-up.
QList<QPoint> ExpectedPlaces() {
  QFile file(qEnvironmentVariable("BANKWRIGHT_SCREENS"));
  if (!file.open(QIODevice::ReadOnly)) {
    return {};
  }
  const QJsonObject places = QJsonDocument::fromJson(file.readAll()).object().value("expectedPlaces").toObject();
  QList<QPoint> expected;
  for (const char* window : {"main", "about"}) {
    const QJsonArray place = places.value(QLatin1String(window)).toArray();
    expected << QPoint(place.at(0).toInt(), place.at(1).toInt());
  }
  return expected;
}

// A window's frame, title bar and borders, lies wholly on its screen, or
// where it is too large to, its top left does.
QString OffTheScreen(const QWidget& window) {
  const QRect frame = window.frameGeometry();
  const QRect area = window.screen()->availableGeometry();
  const bool fits = frame.width() <= area.width() && frame.height() <= area.height();
  if (fits ? area.contains(frame) : area.contains(frame.topLeft())) {
    return {};
  }
  return QStringLiteral("%1's frame %2,%3 %4x%5 is off the screen's %6,%7 %8x%9")
      .arg(window.objectName())
      .arg(frame.x())
      .arg(frame.y())
      .arg(frame.width())
      .arg(frame.height())
      .arg(area.x())
      .arg(area.y())
      .arg(area.width())
      .arg(area.height());
}

}  // namespace

class ScreenFitTest : public QObject {
  Q_OBJECT

 private slots:
  void aFrameIsMovedTheLeastThatFits_data() {
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QList<QRect>>("screens");
    QTest::addColumn<QRect>("fitted");
    const QList<QRect> one{{0, 0, 800, 600}};
    const QList<QRect> twoWithAGapAtTheTop{{0, 100, 400, 300}, {400, 0, 1280, 1024}};
    QTest::newRow("fits: stays") << QRect(59, 97, 323, 329) << one << QRect(59, 97, 323, 329);
    QTest::newRow("below the bottom: up") << QRect(59, 97, 323, 529) << one << QRect(59, 71, 323, 529);
    QTest::newRow("past the right: left") << QRect(600, 10, 323, 329) << one << QRect(477, 10, 323, 329);
    QTest::newRow("above and left: down and right") << QRect(-5, -9, 100, 100) << one << QRect(0, 0, 100, 100);
    QTest::newRow("too tall: its top on the screen") << QRect(59, 97, 323, 700) << one << QRect(59, 0, 323, 700);
    QTest::newRow("in the gap: onto the screen holding most")
        << QRect(59, 50, 323, 200) << twoWithAGapAtTheTop << QRect(59, 100, 323, 200);
    QTest::newRow("across two screens: onto the one holding most")
        << QRect(320, 150, 200, 100) << twoWithAGapAtTheTop << QRect(400, 150, 200, 100);
    QTest::newRow("on no screen: onto the nearest") << QRect(-500, 200, 100, 100) << twoWithAGapAtTheTop
                                                    << QRect(0, 200, 100, 100);
    QTest::newRow("wholly on the second screen: stays")
        << QRect(500, 10, 300, 300) << twoWithAGapAtTheTop << QRect(500, 10, 300, 300);
  }
  void aFrameIsMovedTheLeastThatFits() {
    QFETCH(QRect, frame);
    QFETCH(QList<QRect>, screens);
    QFETCH(QRect, fitted);
    QCOMPARE(FittedToScreens(frame, screens), fitted);
  }

  // Run on the screens of the test's platform configuration.
  void bothWindowsOpenWhereTheyFit() {
    const QList<QPoint> expected = ExpectedPlaces();
    QCOMPARE(expected.size(), 2);
    std::unique_ptr<Form1> form = ShowMainWindow();
    QCOMPARE(form->geometry().topLeft(), expected[0]);
    bankwright::Form2& about = OpenAbout(*form);
    QTest::qWait(0);  // the place it is checked at once it is shown
    QCOMPARE(about.geometry().topLeft(), expected[1]);
    CloseAllWindows(form);
  }

  // Whatever the screen: the main window, the error box and About.
  void everyFrameLiesOnTheScreen() {
    std::unique_ptr<Form1> form = ShowMainWindow();
    QVERIFY2(OffTheScreen(*form).isEmpty(), qPrintable(OffTheScreen(*form)));
    QString box = QStringLiteral("no box opened");
    QTimer::singleShot(0, [&] {
      if (QWidget* opened = QApplication::activeModalWidget()) {
        // Where it stands once it is on the screen.
        WaitUntil([opened] { return opened->windowHandle()->isExposed(); });
        QTest::qWait(0);
        box = OffTheScreen(*opened);
        opened->close();
      }
    });
    ClickWithMouse(Find(*form, "Command1"));  // the fields are empty: an input error
    QVERIFY2(box.isEmpty(), qPrintable(box));
    const bankwright::Form2& about = OpenAbout(*form);
    QTest::qWait(0);
    QVERIFY2(OffTheScreen(about).isEmpty(), qPrintable(OffTheScreen(about)));
    CloseAllWindows(form);
  }
};

QTEST_MAIN(ScreenFitTest)
#include "screen_fit_test.moc"
