// The About window, opened by the main window's "About" button.

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTestEventList>
#include <QWindow>
#include <cstdlib>
#include <memory>

#include "caption_fit.h"
#include "test_places.h"
#include "ui/windows/form1.h"
#include "ui/windows/form2.h"
#include "window_test_support.h"

using bankwright::Form1;
using bankwright::Form2;
using namespace bankwright::test;

namespace {

const QRect kPlace = kAboutArea;
const QColor kDarkGreen(0, 128, 0);
const QColor kYellow(255, 255, 0);

// Records whether the main window was enabled when the About window went away.
class HideWatcher : public QObject {
 public:
  HideWatcher(const QWidget& mainWindow, QWidget& about) : mainWindow_(mainWindow) {
    about.installEventFilter(this);
  }
  bool mainWindowEnabledOnHide = false;

 protected:
  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    if (event->type() == QEvent::Hide) {
      mainWindowEnabledOnHide = mainWindow_.isEnabled();
    }
    return false;
  }

 private:
  const QWidget& mainWindow_;
};

}  // namespace

class AboutWindowTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<Form1> form_;

 private slots:
  void init() { form_ = ShowMainWindow(); }
  void cleanup() { CloseAllWindows(form_); }

  void opensBesideADisabledMainWindow() {
    Form2& about = OpenAbout(*form_);
    QVERIFY(!form_->isEnabled());
    QVERIFY(about.isEnabled());
    QCOMPARE(about.objectName(), QStringLiteral("Form2"));
    QVERIFY(!about.isModal());
    QCOMPARE(about.parentWidget(), nullptr);  // else disabling the main window would disable it too
    QVERIFY(about.windowHandle() != nullptr);
    QCOMPARE(about.windowHandle()->transientParent(), form_->windowHandle());
    QVERIFY(about.windowFlags().testFlag(Qt::FramelessWindowHint));
    QCOMPARE(about.windowType(), Qt::Tool);  // no task-bar entry
    QCOMPARE(about.geometry(), kPlace);
  }

  void onlyExitTakesTheFocusAndHasIt() {
    Form2& about = OpenAbout(*form_);
    QCOMPARE(FocusName(about), QStringLiteral("Command1"));
    for (const QWidget* child : about.findChildren<QWidget*>()) {
      QCOMPARE(child->focusPolicy() != Qt::NoFocus, child->objectName() == QStringLiteral("Command1"));
    }
  }

  void theMainWindowTakesNoInputWhileItIsOpen() {
    Find<QLineEdit>(*form_, "Text1").setText("01");
    Find<QLineEdit>(*form_, "Text2").setText("0200");
    OpenAbout(*form_);
    const MessageBoxSeen box = DismissMessageBox(*form_, [this] {
      ClickWithMouse(Find(*form_, "Command1"));
      ClickWithMouse(Find(*form_, "Command4"));
      ClickWithMouse(Find(*form_, "Option4"));
      ClickWithMouse(Find(*form_, "Text4"));  // empty: its click rule would move the focus
      QTest::keyClicks(&Find(*form_, "Text1"), "5");
      QTest::keyClick(&Find(*form_, "Command3"), Qt::Key_Space);
    });
    QVERIFY(!box.shown);
    QCOMPARE(OpenAboutWindows().size(), 1);
    QCOMPARE(Find<QLineEdit>(*form_, "Text1").text(), QStringLiteral("01"));
    QCOMPARE(Find<QLineEdit>(*form_, "Text3").text(), QString());
    QVERIFY(!Find<QRadioButton>(*form_, "Option4").isChecked());
    QVERIFY(!form_->close());
    QVERIFY(form_->isVisible());
  }

#ifdef Q_OS_WIN
  // Windows greys Size out in the window menu of a window without one.
  void hasNoSizingFrame() {
    const Form2& about = OpenAbout(*form_);
    QVERIFY(!HasSizingFrame(about));
  }
#endif

  void activatingTheMainWindowActivatesItInstead() {
    Form2& about = OpenAbout(*form_);
    WaitUntil([&] { return QApplication::activeWindow() == &about; });
    QCOMPARE(QApplication::activeWindow(), &about);
    // As a window manager may on a click on the disabled window's frame.
    form_->windowHandle()->requestActivate();
    WaitUntil([&] { return QApplication::activeWindow() == &about; });
    QCOMPARE(QApplication::activeWindow(), &about);
    QCOMPARE(QApplication::focusWidget(), &Find(about, "Command1"));
  }

  // As window managers do when asked by a key or a pager.
  void comesBackWhenMinimisedWithTheMainWindow() {
    Form2& about = OpenAbout(*form_);
    form_->setWindowState(Qt::WindowMinimized);
    about.setWindowState(Qt::WindowMinimized);
    WaitUntil([&] { return !about.isMinimized(); });
    QVERIFY(!about.isMinimized());
    QVERIFY(!form_->isMinimized());
    QVERIFY(about.isVisible());
  }

  void staysAtItsPlaceAndSize_data() {
    QTest::addColumn<int>("state");
    QTest::newRow("maximised") << int(Qt::WindowMaximized);
    QTest::newRow("full screen") << int(Qt::WindowFullScreen);
  }
  void staysAtItsPlaceAndSize() {
    QFETCH(int, state);
    Form2& about = OpenAbout(*form_);
    QCOMPARE(about.minimumSize(), kPlace.size());
    QCOMPARE(about.maximumSize(), kPlace.size());
    about.setWindowState(static_cast<Qt::WindowState>(state));
    WaitUntil([&] { return about.windowState() == Qt::WindowNoState && about.geometry() == kPlace; });
    QCOMPARE(about.windowState(), Qt::WindowNoState);
    QCOMPARE(about.geometry(), kPlace);
  }

  void exitEnablesTheMainWindowThenCloses_data() {
    QTest::addColumn<QTestEventList>("events");
    QTestEventList mouse;
    mouse.addMouseClick(Qt::LeftButton);
    QTestEventList space;
    space.addKeyClick(Qt::Key_Space);
    QTestEventList enter;
    enter.addKeyClick(Qt::Key_Return);
    QTest::newRow("mouse") << mouse;
    QTest::newRow("Space") << space;
    QTest::newRow("Enter") << enter;
  }
  void exitEnablesTheMainWindowThenCloses() {
    QFETCH(QTestEventList, events);
    Find<QLineEdit>(*form_, "Text3").setText("C0");
    ClickWithMouse(Find(*form_, "Option4"));
    Find<QCheckBox>(*form_, "Check1").setChecked(false);

    QPointer<Form2> about = &OpenAbout(*form_);
    const HideWatcher watcher(*form_, *about);
    events.simulate(&Find(*about, "Command1"));
    QVERIFY(watcher.mainWindowEnabledOnHide);
    FinishDeletions();
    QVERIFY(about.isNull());
    QVERIFY(form_->isEnabled());
    QCOMPARE(FocusName(*form_), QStringLiteral("Command4"));
    QCOMPARE(Find<QLineEdit>(*form_, "Text3").text(), QStringLiteral("C0"));
    QVERIFY(Find<QRadioButton>(*form_, "Option4").isChecked());
    QVERIFY(!Find<QCheckBox>(*form_, "Check1").isChecked());
  }

  void closingItAnotherWayEnablesTheMainWindow() {
    QPointer<Form2> about = &OpenAbout(*form_);
    QVERIFY(about->close());
    FinishDeletions();
    QVERIFY(about.isNull());
    QVERIFY(form_->isEnabled());
    QVERIFY(form_->close());
  }

  void opensAfreshAtTheSamePlaceWhereverTheMainWindowIs() {
    QPointer<Form2> first = &OpenAbout(*form_);
    const QString firstDescription = Find<QLabel>(*first, "Label4").text();
    ClickWithMouse(Find(*first, "Command1"));
    FinishDeletions();
    QVERIFY(first.isNull());

    form_->move(300, 250);
    Form2& second = OpenAbout(*form_);
    QVERIFY(!form_->isEnabled());
    QCOMPARE(second.geometry(), kPlace);
    QCOMPARE(Find<QLabel>(second, "Label4").text(), firstDescription);
    QCOMPARE(FocusName(second), QStringLiteral("Command1"));
  }

  void showsTheProgramsTexts_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("Label1") << "About the Program";
    QTest::newRow("Label2") << "Bankwright";
    QTest::newRow("Label3") << "Version " BANKWRIGHT_TEST_VERSION;
    QTest::newRow("Label4") << "This program was created to help programmers handle 65c816 code better "
                               "when converting physical hex locations in a file to an address that the "
                               "SNES engine understands.";
    QTest::newRow("Label5") << "About the Author";
    QTest::newRow("Command1") << "Exit";
  }
  void showsTheProgramsTexts() {
    QFETCH(QString, text);
    Form2& about = OpenAbout(*form_);
    QCOMPARE(Find(about, QTest::currentDataTag()).property("text").toString(), text);
  }

  void versionLineBeginsWithTheReleaseNumber() {
    QVERIFY(Find<QLabel>(OpenAbout(*form_), "Label3").text().startsWith(QStringLiteral("Version 1.2")));
  }

  void contactBlockIsFilled() {
    Form2& about = OpenAbout(*form_);
    for (const char* name : {"Label6", "Label7", "Label8", "Label9", "Label10"}) {
      QVERIFY2(!Find<QLabel>(about, name).text().isEmpty(), name);
    }
  }

  void captionsFitTheirBoxes_data() {
    QTest::addColumn<QString>("unused");
    for (const char* name : {"Command1", "Label1", "Label2", "Label3", "Label4", "Label5", "Label6", "Label7",
                             "Label8", "Label9", "Label10"}) {
      QTest::newRow(name) << QString();
    }
  }
  void captionsFitTheirBoxes() {
    QCOMPARE(CaptionOverflow(Find(OpenAbout(*form_), QTest::currentDataTag())), QString());
  }

  void fontsAreRequestedByName_data() {
    QTest::addColumn<QString>("family");
    QTest::newRow("Label1") << "Arial";
    QTest::newRow("Label5") << "Arial";
    QTest::newRow("Command1") << "System";
  }
  void fontsAreRequestedByName() {
    QFETCH(QString, family);
    const QFont font = Find(OpenAbout(*form_), QTest::currentDataTag()).font();
    QCOMPARE(font.family(), family);
    QCOMPARE(font.pointSizeF(), 9.75);
    QVERIFY(font.bold());
  }

  void isDarkGreenWithYellowLabels() {
    Form2& about = OpenAbout(*form_);
    const QImage image = Render(about);
    QCOMPARE(ColourAt(image, {2, 2}), kDarkGreen);
    for (const QLabel* label : about.findChildren<QLabel*>()) {
      if (label->pixmap().isNull()) {
        QCOMPARE(label->palette().color(QPalette::WindowText), kYellow);
        QCOMPARE(label->palette().color(QPalette::Window), kDarkGreen);
        QVERIFY(label->autoFillBackground());
      }
    }
    const auto isYellow = [](QColor colour) { return colour == kYellow; };
    QVERIFY(CountPixels(image, Find(about, "Label1").geometry(), isYellow) > 20);
    QCOMPARE(Find(about, "Command1").palette().color(QPalette::Button), QColor(128, 128, 128));
  }

  // As drawn, whatever the platform's style: Windows' native styles paint a
  // button from the theme, white, and its bitmap face "System" has no bold.
  void exitIsGreyWithABoldCaption() {
    auto& exit = Find<QPushButton>(OpenAbout(*form_), "Command1");
    const QRect inside = exit.rect().adjusted(3, 3, -3, -3);
    // The style shades the face around (128, 128, 128); a theme's face is
    // near white.
    const auto isGrey = [](QColor colour) {
      return std::abs(colour.red() - colour.green()) <= 8 && std::abs(colour.green() - colour.blue()) <= 8 &&
             std::abs(qGray(colour.rgb()) - 128) <= 48;
    };
    const QImage image = Render(exit);
    const qreal ratio = image.devicePixelRatio();
    const int area = static_cast<int>(inside.width() * inside.height() * ratio * ratio);
    QVERIFY2(CountPixels(image, inside, isGrey) > area / 2,
             qPrintable(QStringLiteral("the face is %1").arg(ColourAt(image, {4, 4}).name())));
    const double ink = InkOverRegular(exit);
    QVERIFY2(ink >= kBoldInk, qPrintable(QStringLiteral("%1 times the ink of regular").arg(ink)));
  }

  void picturesShowAtTheirNaturalSize_data() {
    QTest::addColumn<QRect>("geometry");
    QTest::newRow("Image1") << QRect(16, 48, 32, 32);
    QTest::newRow("Image2") << QRect(280, 128, 71, 93);
  }
  void picturesShowAtTheirNaturalSize() {
    QFETCH(QRect, geometry);
    const auto& picture = Find<QLabel>(OpenAbout(*form_), QTest::currentDataTag());
    QCOMPARE(picture.geometry(), geometry);
    QCOMPARE(picture.pixmap().size(), geometry.size());
    QVERIFY(!picture.hasScaledContents());
  }
};

QTEST_MAIN(AboutWindowTest)
#include "form2_test.moc"
