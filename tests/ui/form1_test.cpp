// The main window driven as a user drives it: keys to whatever has the focus,
// mouse clicks, the clipboard, and the modal error box dismissed by its OK
// button.

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QPushButton>
#include <QTest>
#include <QTestEventList>
#include <QTimer>
#include <memory>

#include "caption_fit.h"
#include "test_places.h"
#include "tests/quoted_texts.h"
#include "ui/controls/control_factory.h"
#include "ui/controls/text_field.h"
#include "ui/windows/form1.h"
#include "ui/windows/form1_layout.h"
#include "window_test_support.h"

using bankwright::FieldId;
using bankwright::Form1;
using bankwright::MapKind;
using namespace bankwright::test;

namespace {

constexpr int Pixels(int twips) { return twips / 15; }

const QString kWrongLength = QString::fromUtf8(bankwright::quoted::kLength);
const QString kNotHexDigit = QString::fromUtf8(bankwright::quoted::kDigit);
const QString kTooSmall = QString::fromUtf8(bankwright::quoted::kTooSmall);
const QString kAddressBelowRom = QString::fromUtf8(bankwright::quoted::kAddress);
const QString kHiRomBankTooLow = QString::fromUtf8(bankwright::quoted::kNotHighEnough);

// Set in the child process that a test runs to watch the program stop.
constexpr char kStoppingChild[] = "BANKWRIGHT_TEST_STOPPING_CHILD";

// One way text comes into a field, in one event a piece.
using Insertion = void (*)(QWidget& field, const QString& piece);

// Keys straight into the field, wherever the focus went.
void PressKeys(QWidget& field, const QString& piece) { QTest::keyClicks(&field, piece); }

}  // namespace

class MainWindowTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<Form1> form_;

  QLineEdit& Field(const QString& name) const { return Find<QLineEdit>(*form_, qPrintable(name)); }
  QLineEdit& Field(FieldId field) const { return Field(ObjectName(field)); }
  QStringList FieldTexts() const {
    QStringList texts;
    for (const FieldId field : bankwright::kFieldIds) {
      texts << Field(field).text();
    }
    return texts;
  }
  // Fills the fields as a program write does; the change rules run.
  void Fill(const QStringList& texts) {
    for (qsizetype index = 0; index < texts.size(); ++index) {
      Field(bankwright::kFieldIds.at(static_cast<std::size_t>(index))).setText(texts[index]);
    }
  }
  // Events with no control named go to whatever has the focus at each one.
  QWidget* Target(const QString& name) const { return name.isEmpty() ? nullptr : &Find(*form_, qPrintable(name)); }
  QStringList ChosenOptions() const {
    QStringList chosen;
    for (const char* option : {"Option2", "Option3", "Option4"}) {
      if (Find<QRadioButton>(*form_, option).isChecked()) {
        chosen << option;
      }
    }
    return chosen;
  }
  void Choose(const QString& option) { Find<QRadioButton>(*form_, qPrintable(option)).setChecked(true); }

 private slots:
  void init() { form_ = ShowMainWindow(); }
  void cleanup() { CloseAllWindows(form_); }

  // In a release build too: the check is no assertion.
  void aControlItsRowsDoNotBuildStopsTheProgram_data() {
    QTest::addColumn<QString>("asked");  // for a text field
    QTest::newRow("no such row") << "Text9";
    QTest::newRow("a row of another kind") << "Command1";
  }
  void aControlItsRowsDoNotBuildStopsTheProgram() {
    QFETCH(QString, asked);
    if (qEnvironmentVariableIsSet(kStoppingChild)) {
      QWidget window;
      const bankwright::CreatedControls controls = bankwright::CreateControls(bankwright::form1::kControls, window);
      static_cast<void>(controls.Get<bankwright::TextField>(asked.toStdString()));
      return;
    }
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(kStoppingChild, "1");
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);  // QtTest reports the stop on its output
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("-platform"), QGuiApplication::platformName(),
                 QStringLiteral("aControlItsRowsDoNotBuildStopsTheProgram:%1").arg(QTest::currentDataTag())});
    QVERIFY(child.waitForFinished());
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);
    QVERIFY(QString::fromUtf8(child.readAll())
                .contains(QStringLiteral("the layout has no row %1 of the kind asked for").arg(asked)));
  }

  void startsWithDefaultMapHeaderAndEmptyFields() {
    QVERIFY(Find<QRadioButton>(*form_, "Option2").isChecked());
    QVERIFY(!Find<QRadioButton>(*form_, "Option3").isChecked());
    QVERIFY(!Find<QRadioButton>(*form_, "Option4").isChecked());
    QVERIFY(Find<QCheckBox>(*form_, "Check1").isChecked());
    QCOMPARE(FieldTexts(), QStringList(5, QString()));
    QCOMPARE(FocusName(*form_), QStringLiteral("Option2"));
    QVERIFY(!Field("Text5").isVisible());
    QCOMPARE(form_->ChosenMap(), MapKind::LoRom00);
    QVERIFY(form_->HeaderChecked());
  }

  // Also run with Qt's -reverse, which would mirror them.
  void everyControlIsLeftToRight() {
    QCOMPARE(form_->layoutDirection(), Qt::LeftToRight);
    for (const QWidget* control : form_->findChildren<QWidget*>()) {
      QVERIFY2(control->isLeftToRight(), qPrintable(control->objectName()));
    }
    QCOMPARE(OpenAbout(*form_).layoutDirection(), Qt::LeftToRight);
  }

  void isAFixedWindowAtItsPlace() {
    QCOMPARE(form_->objectName(), QStringLiteral("Form1"));
    QCOMPARE(form_->windowTitle(), QStringLiteral("Bankwright"));
    QCOMPARE(form_->geometry(), kMainArea);
    QCOMPARE(form_->minimumSize(), kMainArea.size());
    QCOMPARE(form_->maximumSize(), kMainArea.size());
    const Qt::WindowFlags flags = form_->windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowTitleHint));
    QVERIFY(flags.testFlag(Qt::WindowSystemMenuHint));
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    const QList<QSize> iconSizes = form_->windowIcon().availableSizes();
    QVERIFY(iconSizes.contains(QSize(16, 16)));
    QVERIFY(iconSizes.contains(QSize(32, 32)));
  }

  void controlsLieWhereDrawn_data() {
    QTest::addColumn<QRect>("twips");
    const auto row = [](const char* name, int left, int top, int width, int height) {
      QTest::newRow(name) << QRect(left, top, width, height);
    };
    row("Option2", 600, 600, 1815, 615);
    row("Option3", 600, 1320, 1815, 615);
    row("Option4", 600, 1920, 1815, 495);
    row("Check1", 2760, 1200, 1455, 495);
    row("Label1", 720, 240, 1695, 255);
    row("Label2", 2640, 1800, 1935, 495);
    row("Text1", 480, 3660, 255, 195);
    row("Text2", 720, 3660, 495, 195);
    row("Label3", 360, 3360, 1215, 255);
    row("Label4", 3360, 3360, 1215, 255);
    row("Command1", 1800, 2760, 1215, 495);
    row("Command2", 1800, 4200, 1215, 495);
    row("Text3", 3480, 3660, 255, 195);
    row("Text4", 3840, 3660, 495, 195);
    row("Text5", 5040, 240, 1215, 495);
    row("Label5", 360, 3600, 975, 375);
    row("Label6", 3360, 3600, 1095, 375);
    row("Label7", 3720, 3600, 135, 255);
    row("Command3", 1920, 3480, 975, 495);
    row("Command4", 3000, 360, 1215, 495);
    row("Shape1", 360, 120, 2175, 2415);
  }
  void controlsLieWhereDrawn() {
    QFETCH(QRect, twips);
    const QWidget& control = Find(*form_, QTest::currentDataTag());
    QCOMPARE(control.geometry(),
             QRect(Pixels(twips.x()), Pixels(twips.y()), Pixels(twips.width()), Pixels(twips.height())));
  }

  void captionsFitTheirBoxes_data() {
    QTest::addColumn<QString>("unused");
    for (const char* name : {"Option2", "Option3", "Option4", "Check1", "Label1", "Label2", "Label3", "Label4",
                             "Label5", "Label6", "Label7", "Command1", "Command2", "Command3", "Command4"}) {
      QTest::newRow(name) << QString();
    }
  }
  void captionsFitTheirBoxes() {
    QCOMPARE(CaptionOverflow(Find(*form_, QTest::currentDataTag())), QString());
  }

  // A field that scrolls its text shows its first digit further left than a
  // single digit stands; no hex digit may make it scroll.
  void fieldsShowTheirWidestDigitsWhole_data() {
    QTest::addColumn<int>("limit");
    QTest::newRow("Text1") << 2;
    QTest::newRow("Text2") << 4;
    QTest::newRow("Text3") << 2;
    QTest::newRow("Text4") << 4;
  }
  void fieldsShowTheirWidestDigitsWhole() {
    QFETCH(int, limit);
    QLineEdit& field = Field(QTest::currentDataTag());
    const auto firstInkColumn = [&field](const QString& text) {
      field.setText(text);
      field.setCursorPosition(static_cast<int>(text.size()));
      const QImage image = Render(field);
      for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
          if (IsDark(image.pixelColor(x, y))) {
            return x;
          }
        }
      }
      return -1;
    };
    form_->setFocus();  // no blinking cursor in the pictures
    for (const QChar digit : QStringLiteral("0123456789ABCDEF")) {
      const int alone = firstInkColumn(QString(digit));
      QVERIFY(alone >= 0);
      QCOMPARE(firstInkColumn(QString(limit, digit)), alone);
    }
  }

  void linesAndOutlinesAreDrawnWhereLaidOut_data() {
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QColor>("colour");
    const QColor text = QColor(Qt::black);
    const QColor light(224, 224, 224);
    const QColor dark(128, 128, 128);
    const auto row = [](const char* name, int x1, int y1, int x2, int y2, QColor colour) {
      QTest::newRow(name) << QPoint(Pixels(x1), Pixels(y1)) << QPoint(Pixels(x2), Pixels(y2)) << colour;
    };
    row("Line1", 960, 3000, 1680, 3000, text);
    row("Line2", 960, 3240, 960, 3000, text);
    row("Line3", 3120, 3000, 3840, 3000, text);
    row("Line4", 3840, 3240, 3840, 3000, text);
    row("Line5", 1680, 3000, 1560, 2880, text);
    row("Line6", 1560, 3120, 1680, 3000, text);
    row("Line7", 3840, 3240, 3720, 3120, text);
    row("Line8", 3960, 3120, 3840, 3240, text);
    row("Line9", 3840, 4080, 3840, 4440, text);
    row("Line10", 3120, 4440, 3840, 4440, text);
    row("Line11", 960, 4080, 960, 4440, text);
    row("Line12", 1680, 4440, 960, 4440, text);
    row("Line13", 960, 4080, 840, 4200, text);
    row("Line14", 1080, 4200, 960, 4080, text);
    row("Line15", 3120, 4440, 3240, 4320, text);
    row("Line16", 3240, 4560, 3120, 4440, text);
    row("Line17", 240, 2640, 4560, 2640, light);
    row("Line18", 240, 4800, 240, 2640, light);
    row("Line19", 4560, 4800, 4560, 2640, dark);
    row("Line20", 240, 4800, 4560, 4800, dark);
    // Shape1's outline, its four sides in turn.
    row("Shape1 left", 360, 120, 360, 2520, text);
    row("Shape1 top", 360, 120, 2520, 120, text);
    row("Shape1 right", 2520, 120, 2520, 2520, text);
    row("Shape1 bottom", 360, 2520, 2520, 2520, text);
  }
  void linesAndOutlinesAreDrawnWhereLaidOut() {
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(QColor, colour);
    const QImage image = Render(*form_);
    // A quarter, the middle and three quarters of the way along.
    for (const int quarter : {1, 2, 3}) {
      const QPoint point = from + (to - from) * quarter / 4;
      QCOMPARE(ColourAt(image, point), colour);
    }
  }

  void textFieldsLieOnTheWhiteBoxesWithTheColonBetween() {
    const QImage image = Render(*form_);
    for (const FieldId field : kAddressFields) {
      const QRect box = Field(field).geometry();
      QCOMPARE(ColourAt(image, box.center()), QColor(Qt::white));
    }
    for (const char* label : {"Label5", "Label6"}) {
      const QRect box = Find(*form_, label).geometry();
      QCOMPARE(ColourAt(image, {box.left(), box.center().y()}), QColor(Qt::black));  // its border
      QCOMPARE(ColourAt(image, box.bottomRight() - QPoint(2, 2)), QColor(Qt::white));
    }
    // " :" shows on the white box, between Text3 and Text4.
    QVERIFY(CountPixels(image, Find(*form_, "Label7").geometry(), IsDark) >= 2);
  }

  void typingTheSecondCharacterMovesOn_data() {
    QTest::addColumn<QString>("bank");
    QTest::addColumn<QString>("word");
    QTest::newRow("ROM address") << "Text1" << "Text2";
    QTest::newRow("SNES address") << "Text3" << "Text4";
  }
  void typingTheSecondCharacterMovesOn() {
    QFETCH(QString, bank);
    QFETCH(QString, word);
    Field(bank).setFocus();
    TypeIntoFocus(*form_, "0");
    QCOMPARE(FocusName(*form_), bank);
    TypeIntoFocus(*form_, "1");
    QCOMPARE(FocusName(*form_), word);
    TypeIntoFocus(*form_, "0200");
    QCOMPARE(Field(bank).text(), QStringLiteral("01"));
    QCOMPARE(Field(word).text(), QStringLiteral("0200"));
    QCOMPARE(FocusName(*form_), word);
  }

  // Typed keys, an input method's text and a paste all stop at the field's
  // limit, counting a surrogate pair as one character. Each piece is one
  // event; a refused one changes nothing and reports no change.
  void insertionsStopAtTheLimit_data() {
    QTest::addColumn<Insertion>("insertion");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<bool>("selectAll");
    QTest::addColumn<QStringList>("pieces");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("changes");
    QTest::addColumn<QString>("focus");
    const QString emoji = QStringLiteral("\U0001F600");
    QTest::newRow("keys into Text1") << &PressKeys << "Text1" << "" << 0 << false << QStringList{"1", "2", "3"}
                                     << "12" << 2 << "Text2";
    QTest::newRow("keys into Text2") << &PressKeys << "Text2" << "" << 0 << false
                                     << QStringList{"1", "2", "3", "4", "5"} << "1234" << 4 << "Option2";
    QTest::newRow("keys into Text3") << &PressKeys << "Text3" << "" << 0 << false << QStringList{"a", "b", "c"}
                                     << "ab" << 2 << "Text4";
    QTest::newRow("keys into Text4") << &PressKeys << "Text4" << "" << 0 << false
                                     << QStringList{"a", "b", "c", "d", "e"} << "abcd" << 4 << "Option2";
    QTest::newRow("input method: emoji count whole")
        << &TypeText << "Text1" << "" << 0 << false << QStringList{emoji, emoji, emoji}
        << emoji + emoji << 2 << "Text2";
    QTest::newRow("paste: long digits into an empty Text2") << &Paste << "Text2" << "" << 0 << false
                                                            << QStringList{"123456"} << "1234" << 1 << "Option2";
    QTest::newRow("paste: into the middle of Text4") << &Paste << "Text4" << "12" << 1 << false
                                                     << QStringList{"XYZ"} << "1XY2" << 1 << "Option2";
    QTest::newRow("paste: over a selection in Text3") << &Paste << "Text3" << "AB" << 2 << true
                                                      << QStringList{"CDE"} << "CD" << 1 << "Text4";
    QTest::newRow("paste: emoji count as one character") << &Paste << "Text1" << "" << 0 << false
                                                         << QStringList{emoji + emoji + emoji} << emoji + emoji
                                                         << 1 << "Text2";
    QTest::newRow("paste: a cut never splits an emoji") << &Paste << "Text1" << "A" << 1 << false
                                                        << QStringList{emoji + "B"} << "A" + emoji << 1 << "Text2";
    QTest::newRow("paste: nothing fits into a full Text2") << &Paste << "Text2" << "ABCD" << 4 << false
                                                           << QStringList{"E"} << "ABCD" << 0 << "Option2";
    // A cut ends where a character as the user sees it ends.
    QTest::newRow("paste: a flag after A is not halved") << &Paste << "Text1" << "A" << 1 << false
                                                         << QStringList{"\U0001F1E9\U0001F1EA"} << "A" << 0
                                                         << "Option2";
    QTest::newRow("paste: a letter keeps its accent") << &Paste << "Text1" << "A" << 1 << false
                                                      << QStringList{"e\u0301"} << "A" << 0 << "Option2";
    QTest::newRow("paste: an accented letter that fits is kept") << &Paste << "Text1" << "" << 0 << false
                                                                 << QStringList{"e\u0301B"} << "e\u0301" << 1
                                                                 << "Text2";
    QTest::newRow("paste: a family emoji is kept whole or not at all")
        << &Paste << "Text2" << "" << 0 << false
        << QStringList{"\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466"} << "" << 0 << "Option2";
    // The cluster shares its first UTF-16 unit with the emoji it replaces.
    const QString family = QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467");
    // Nothing of it fits: the paste is refused, and the selection stays.
    QTest::newRow("paste: over a selected emoji in Text1, a cluster that does not fit changes nothing")
        << &Paste << "Text1" << emoji << 2 << true << QStringList{family} << emoji << 0 << "Option2";
    QTest::newRow("paste: over selected emoji in Text2, a cluster that does not fit changes nothing")
        << &Paste << "Text2" << emoji + emoji + emoji << 6 << true << QStringList{family} << emoji + emoji + emoji
        << 0 << "Option2";
  }
  void insertionsStopAtTheLimit() {
    QFETCH(Insertion, insertion);
    QFETCH(QString, field);
    QFETCH(QString, before);
    QFETCH(int, cursor);
    QFETCH(bool, selectAll);
    QFETCH(QStringList, pieces);
    QFETCH(QString, after);
    QFETCH(int, changes);
    QFETCH(QString, focus);
    QLineEdit& edit = Field(field);
    edit.setText(before);
    edit.setCursorPosition(cursor);
    if (selectAll) {
      edit.selectAll();
    }
    QSignalSpy changeSpy(&edit, &QLineEdit::textChanged);
    for (const QString& piece : pieces) {
      insertion(edit, piece);
    }
    QCOMPARE(edit.text(), after);
    QVERIFY(edit.text().isValidUtf16());
    QCOMPARE(changeSpy.count(), changes);
    QCOMPARE(FocusName(*form_), focus);
  }

  // Each row: the field, what is typed first, where the caret is put then
  // (Home and Right so many times; -1 leaves it at the end), whether Clear is
  // clicked, the paste, and the texts after the paste and after each undo.
  void aCutPasteIsOneUndoableEdit_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("caret");
    QTest::addColumn<bool>("cleared");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("into an empty Text1") << "Text1" << "" << -1 << false << "ABCDEF" << QStringList{"AB", ""};
    QTest::newRow("after typing into Text2")
        << "Text2" << "12" << -1 << false << "3456" << QStringList{"1234", "12", ""};
    QTest::newRow("after one digit of Text1") << "Text1" << "1" << -1 << false << "ABC" << QStringList{"1A", "1", ""};
    QTest::newRow("after one digit of Text2")
        << "Text2" << "0" << -1 << false << "ABCDEF" << QStringList{"0ABC", "0", ""};
    QTest::newRow("between the digits of Text2")
        << "Text2" << "02" << 1 << false << "ABCDEF" << QStringList{"0AB2", "02", ""};
    QTest::newRow("after Clear") << "Text2" << "12" << -1 << true << "345678" << QStringList{"3456", "", "12", ""};
  }
  void aCutPasteIsOneUndoableEdit() {
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(int, caret);
    QFETCH(bool, cleared);
    QFETCH(QString, clipboard);
    QFETCH(QStringList, texts);
    QLineEdit& edit = Field(field);
    edit.setFocus();
    QTest::keyClicks(&edit, typed);
    if (caret >= 0) {
      QTest::keyClick(&edit, Qt::Key_Home);
      for (int step = 0; step < caret; ++step) {
        QTest::keyClick(&edit, Qt::Key_Right);
      }
    }
    if (cleared) {
      ClickWithMouse(Find(*form_, "Command3"));
    }
    Paste(edit, clipboard);
    QStringList seen{edit.text()};
    while (edit.isUndoAvailable()) {
      QTest::keySequence(&edit, QKeySequence::Undo);
      seen << edit.text();
    }
    QCOMPARE(seen, texts);
    for (qsizetype step = texts.size() - 2; step >= 0; --step) {
      edit.redo();  // as the context menu's Redo does
      QCOMPARE(edit.text(), texts[step]);
    }
  }

  void undoAndRedoRunTheChangeRules() {
    QLineEdit& bank = Field("Text1");
    Paste(bank, "ABCDEF");
    QCOMPARE(FocusName(*form_), QStringLiteral("Text2"));
    bank.setFocus();
    bank.undo();
    QCOMPARE(FocusName(*form_), QStringLiteral("Text1"));  // no text, no move
    bank.redo();
    QCOMPARE(bank.text(), QStringLiteral("AB"));
    QCOMPARE(FocusName(*form_), QStringLiteral("Text2"));
  }

  void text5TakesAnyLength() {
    const std::string longText(40, '7');
    form_->SetFieldText(FieldId::Text5, longText);
    QCOMPARE(form_->FieldText(FieldId::Text5), longText);
  }

  void overtypingAFullBankMovesOnAndDeletingStays() {
    QLineEdit& bank = Field("Text1");
    bank.setText("12");
    bank.setFocus();
    bank.setSelection(0, 1);
    TypeIntoFocus(*form_, "9");
    QCOMPARE(bank.text(), QStringLiteral("92"));
    QCOMPARE(FocusName(*form_), QStringLiteral("Text2"));

    bank.setFocus();
    bank.end(false);
    QTest::keyClick(&bank, Qt::Key_Backspace);
    QCOMPARE(bank.text(), QStringLiteral("9"));
    QCOMPARE(FocusName(*form_), QStringLiteral("Text1"));
  }

  void programWritesRunTheChangeRules_data() {
    QTest::addColumn<FieldId>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("focus");
    QTest::newRow("two characters into Text1") << FieldId::Text1 << "01" << "Text2";
    QTest::newRow("two characters into Text3") << FieldId::Text3 << "C0" << "Text4";
    QTest::newRow("one character into Text1") << FieldId::Text1 << "1" << "Command3";
    QTest::newRow("four characters into Text2") << FieldId::Text2 << "0200" << "Command3";
    QTest::newRow("four characters into Text4") << FieldId::Text4 << "8000" << "Command3";
  }
  void programWritesRunTheChangeRules() {
    QFETCH(FieldId, field);
    QFETCH(QString, text);
    QFETCH(QString, focus);
    Find(*form_, "Command3").setFocus();
    form_->SetFieldText(field, text.toStdString());
    QCOMPARE(FocusName(*form_), focus);  // already inside the write
  }

  // Only a click, a press and release inside the field, runs the rules.
  void mouseClickRules_data() {
    QTest::addColumn<QString>("bank");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("bankText");
    QTest::addColumn<QString>("wordText");
    QTest::addColumn<QString>("start");   // the control with the focus before the events
    QTest::addColumn<QString>("target");  // none: the events go to the focus
    QTest::addColumn<QTestEventList>("events");
    QTest::addColumn<QString>("focus");
    QTestEventList click;
    click.addMouseClick(Qt::LeftButton);
    QTestEventList pressReleasedOutside;  // both address boxes' words are 495 by 195 twips
    pressReleasedOutside.addMousePress(Qt::LeftButton);
    pressReleasedOutside.addMouseRelease(Qt::LeftButton, {}, QPoint(Pixels(495) + 20, Pixels(195) / 2));
    QTestEventList shiftTab;
    shiftTab.addKeyClick(Qt::Key_Backtab);
    const std::pair<QString, QString> boxes[] = {{"Text1", "Text2"}, {"Text3", "Text4"}};
    for (const auto& box : boxes) {
      const QString& bank = box.first;
      const QString& word = box.second;
      const auto row = [&](const char* what, const QString& start, const QString& target,
                           const QTestEventList& events, const char* bankText, const char* wordText,
                           const QString& focus) {
        QTest::addRow("%s: %s", qPrintable(target.isEmpty() ? start : target), what)
            << bank << word << QString(bankText) << QString(wordText) << start << target << events << focus;
      };
      const auto clickRow = [&](const char* what, const QString& clicked, const char* bankText,
                                const char* wordText, const QString& focus) {
        row(what, "Command3", clicked, click, bankText, wordText, focus);
      };
      clickRow("empty word goes back to an empty bank", word, "", "", bank);
      clickRow("empty word goes back to a full bank", word, "12", "", bank);
      clickRow("word with text keeps the focus", word, "12", "3", word);
      for (const char* wordText : {"", "1", "12", "123"}) {
        clickRow(qPrintable(QStringLiteral("full bank moves on to word \"%1\"").arg(wordText)), bank, "12",
                 wordText, word);
      }
      clickRow("full bank stays with a full word", bank, "12", "1234", bank);
      clickRow("bank of one character keeps the focus", bank, "1", "", bank);
      clickRow("empty bank keeps the focus", bank, "", "", bank);
      row("a click already in the field counts too", word, word, click, "12", "", bank);
      row("a press released outside is no click", "Command3", word, pressReleasedOutside, "", "", word);
      row("Shift+Tab back to a full bank is no click", word, "", shiftTab, "12", "", bank);
    }
  }
  void mouseClickRules() {
    QFETCH(QString, bank);
    QFETCH(QString, word);
    QFETCH(QString, bankText);
    QFETCH(QString, wordText);
    QFETCH(QString, start);
    QFETCH(QString, target);
    QFETCH(QTestEventList, events);
    QFETCH(QString, focus);
    Field(bank).setText(bankText);
    Field(word).setText(wordText);
    Find(*form_, qPrintable(start)).setFocus();
    events.simulate(Target(target));
    QCOMPARE(FocusName(*form_), focus);
  }

  void focusGivenByTheProgramRunsNoClickRule() {
    Field("Text1").setText("12");  // full bank, empty word: a click would move on
    QCOMPARE(FocusName(*form_), QStringLiteral("Text2"));
    form_->FocusField(FieldId::Text1);
    QCOMPARE(FocusName(*form_), QStringLiteral("Text1"));
  }

  void clearEmptiesTheFourFieldsOnly_data() {
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("filled") << QStringList{"01", "0200", "02", "8000", "10000"};
    QTest::newRow("already empty") << QStringList(5, QString());
  }
  void clearEmptiesTheFourFieldsOnly() {
    QFETCH(QStringList, texts);
    Fill(texts);
    Choose("Option3");
    Find<QCheckBox>(*form_, "Check1").setChecked(false);
    QSignalSpy bankChanges(&Field("Text1"), &QLineEdit::textChanged);
    ClickWithMouse(Find(*form_, "Command3"));
    QCOMPARE(FieldTexts(), (QStringList{"", "", "", "", texts[4]}));
    QCOMPARE(bankChanges.count(), texts[0].isEmpty() ? 0 : 1);
    QVERIFY(Find<QRadioButton>(*form_, "Option3").isChecked());
    QVERIFY(!Find<QCheckBox>(*form_, "Check1").isChecked());
    QCOMPARE(FocusName(*form_), QStringLiteral("Command3"));
  }

  void tabVisitsTheControlsInTurn_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QStringList>("visited");
    const QStringList forward{"Check1", "Text1",    "Text2",    "Command1", "Command2",
                              "Text3",  "Text4",    "Command3", "Command4", "Option2"};
    QStringList backward(forward.rbegin() + 1, forward.rend());
    backward << "Option2";
    QTest::newRow("Tab") << int(Qt::Key_Tab) << forward;
    QTest::newRow("Shift+Tab") << int(Qt::Key_Backtab) << backward;
  }
  void tabVisitsTheControlsInTurn() {
    QFETCH(int, key);
    QFETCH(QStringList, visited);
    QStringList seen;
    for (qsizetype step = 0; step < visited.size(); ++step) {
      QTest::keyClick(form_->focusWidget(), static_cast<Qt::Key>(key));
      seen << FocusName(*form_);
    }
    QCOMPARE(seen, visited);
  }

  void tabReachesTheGroupAtItsChosenOption_data() {
    QTest::addColumn<QString>("chosenByProgram");
    QTest::addColumn<QString>("target");  // none: the events go to the focus
    QTest::addColumn<QTestEventList>("events");
    QTest::addColumn<QString>("focus");
    QTestEventList click;
    click.addMouseClick(Qt::LeftButton);
    QTestEventList arrows;
    arrows.addKeyClick(Qt::Key_Down);
    arrows.addKeyClick(Qt::Key_Down);
    QTestEventList pressReleasedOutside;
    pressReleasedOutside.addMousePress(Qt::LeftButton);
    pressReleasedOutside.addMouseRelease(Qt::LeftButton, {}, QPoint(-20, -20));
    QTest::newRow("mouse") << "Option2" << "Option4" << click << "Option4";
    QTest::newRow("arrow keys") << "Option2" << "" << arrows << "Option4";
    QTest::newRow("program") << "Option4" << "" << QTestEventList() << "Option2";
    QTest::newRow("pressed but not chosen") << "Option4" << "Option3" << pressReleasedOutside << "Option3";
  }
  void tabReachesTheGroupAtItsChosenOption() {
    QFETCH(QString, chosenByProgram);
    QFETCH(QString, target);
    QFETCH(QTestEventList, events);
    QFETCH(QString, focus);
    Choose(chosenByProgram);
    events.simulate(Target(target));
    QCOMPARE(FocusName(*form_), focus);
    QCOMPARE(ChosenOptions(), QStringList{"Option4"});
    Find(*form_, "Check1").setFocus();
    QTest::keyClick(form_->focusWidget(), Qt::Key_Backtab);
    QCOMPARE(FocusName(*form_), QStringLiteral("Option4"));
    Find(*form_, "Command4").setFocus();
    QTest::keyClick(form_->focusWidget(), Qt::Key_Tab);
    QCOMPARE(FocusName(*form_), QStringLiteral("Option4"));
  }

  // From Option2, the chosen option at start.
  // The group is one stop: Tab and Shift+Tab leave it from any option.
  void tabLeavesTheGroupFromAnyOption_data() {
    QTest::addColumn<bool>("pressedWithoutChoosing");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("focus");
    QTest::newRow("Tab from the chosen option") << false << int(Qt::Key_Tab) << "Check1";
    QTest::newRow("Shift+Tab from the chosen option") << false << int(Qt::Key_Backtab) << "Command4";
    QTest::newRow("Tab from an option pressed but not chosen") << true << int(Qt::Key_Tab) << "Check1";
    QTest::newRow("Shift+Tab from an option pressed but not chosen") << true << int(Qt::Key_Backtab) << "Command4";
  }
  void tabLeavesTheGroupFromAnyOption() {
    QFETCH(bool, pressedWithoutChoosing);
    QFETCH(int, key);
    QFETCH(QString, focus);
    if (pressedWithoutChoosing) {
      QTestEventList pressReleasedOutside;
      pressReleasedOutside.addMousePress(Qt::LeftButton);
      pressReleasedOutside.addMouseRelease(Qt::LeftButton, {}, QPoint(-20, -20));
      pressReleasedOutside.simulate(&Find(*form_, "Option3"));
      QCOMPARE(FocusName(*form_), QStringLiteral("Option3"));
      QCOMPARE(ChosenOptions(), QStringList{"Option2"});
    }
    QTest::keyClick(form_->focusWidget(), static_cast<Qt::Key>(key));
    QCOMPARE(FocusName(*form_), focus);
  }

  void arrowKeysMoveTheChoiceRoundTheGroup_data() {
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QStringList>("chosen");
    QTest::newRow("down and up") << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Up}
                                 << QStringList{"Option3", "Option4", "Option3"};
    QTest::newRow("down from the last to the first") << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Down}
                                                     << QStringList{"Option3", "Option4", "Option2"};
    QTest::newRow("up from the first to the last") << QList<int>{Qt::Key_Up, Qt::Key_Up}
                                                   << QStringList{"Option4", "Option3"};
    QTest::newRow("right and left as down and up")
        << QList<int>{Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Left}
        << QStringList{"Option3", "Option4", "Option2", "Option4"};
  }
  void arrowKeysMoveTheChoiceRoundTheGroup() {
    QFETCH(QList<int>, keys);
    QFETCH(QStringList, chosen);
    QStringList seen;
    for (const int key : keys) {
      QTest::keyClick(form_->focusWidget(), static_cast<Qt::Key>(key));
      seen << FocusName(*form_);
      QVERIFY(Find<QRadioButton>(*form_, qPrintable(seen.back())).isChecked());
    }
    QCOMPARE(seen, chosen);
  }

  void aClickOnACaptionChoosesToo_data() {
    QTest::addColumn<QString>("control");
    QTest::newRow("Option3") << "Option3";
    QTest::newRow("Check1") << "Check1";
  }
  void aClickOnACaptionChoosesToo() {
    QFETCH(QString, control);
    auto& button = Find<QAbstractButton>(*form_, qPrintable(control));
    const bool before = button.isChecked();
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(button.width() - 4, button.height() / 2));
    QCOMPARE(button.isChecked(), !before);
  }

  void chosenMapFollowsTheOptions_data() {
    QTest::addColumn<QString>("option");
    QTest::addColumn<MapKind>("map");
    QTest::newRow("Option4") << "Option4" << MapKind::HiRom;
    QTest::newRow("Option3") << "Option3" << MapKind::LoRom80;
    QTest::newRow("Option2") << "Option2" << MapKind::LoRom00;
  }
  void chosenMapFollowsTheOptions() {
    QFETCH(QString, option);
    QFETCH(MapKind, map);
    ClickWithMouse(Find(*form_, "Option4"));
    ClickWithMouse(Find(*form_, qPrintable(option)));
    QCOMPARE(form_->ChosenMap(), map);
  }

  void buttonCaptionsAreBold_data() {
    QTest::addColumn<QString>("name");
    for (const char* name : {"Command1", "Command2", "Command3", "Command4"}) {
      QTest::newRow(name) << name;
    }
  }
  // Drawn, not only asked for: Windows has no bold of its bitmap face "MS
  // Sans Serif" at most sizes, and would draw the captions regular.
  void buttonCaptionsAreBold() {
    QFETCH(QString, name);
    const double ink = InkOverRegular(Find<QPushButton>(*form_, qPrintable(name)));
    QVERIFY2(ink >= kBoldInk, qPrintable(QStringLiteral("%1 times the ink of regular").arg(ink)));
  }

  void headerCheckedFollowsCheck1() {
    ClickWithMouse(Find(*form_, "Check1"));
    QVERIFY(!form_->HeaderChecked());
    ClickWithMouse(Find(*form_, "Check1"));
    QVERIFY(form_->HeaderChecked());
  }

  void aFocusedButtonRunsOnEnterAndSpace_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Enter") << int(Qt::Key_Enter);
    QTest::newRow("Space") << int(Qt::Key_Space);
  }
  void aFocusedButtonRunsOnEnterAndSpace() {
    QFETCH(int, key);
    Fill({"01", "0200", "02", "8000", ""});
    Find(*form_, "Command3").setFocus();
    QTest::keyClick(form_->focusWidget(), static_cast<Qt::Key>(key));
    QCOMPARE(FieldTexts(), QStringList(5, QString()));
  }

  void enterAndEscapeInAFieldStartNothing() {
    Field("Text1").setFocus();
    TypeIntoFocus(*form_, "010200");
    const MessageBoxSeen box = DismissMessageBox(*form_, [this] {
      for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
        QTest::keyClick(form_->focusWidget(), key);
      }
    });
    QVERIFY(!box.shown);
    QCOMPARE(FieldTexts(), (QStringList{"01", "0200", "", "", ""}));
    QVERIFY(form_->isVisible());
  }

  // Typed input, the button clicked, the outputs and where the focus ends.
  void convertsThroughTheWindow_data() {
    QTest::addColumn<QString>("option");
    QTest::addColumn<bool>("header");
    QTest::addColumn<QString>("firstField");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("focus");
    const auto upper = [](const char* name, const char* option, bool header, const char* typed,
                          const char* bank, const char* address) {
      const QString input(typed);
      QTest::newRow(name) << option << header << "Text1" << input << "Command1"
                          << QStringList{input.left(2), input.mid(2), bank, address, ""} << "Text4";
    };
    upper("ROM to SNES, LoRom00 with header", "Option2", true, "010200", "02", "8000");
    upper("ROM to SNES, LoRom80 with header", "Option3", true, "100200", "40", "8000");
    upper("ROM to SNES, HiRom without header", "Option4", false, "00000F", "C0", "000F");
    upper("ROM to SNES, lower case", "Option2", false, "0abcde", "15", "BCDE");
    const auto lower = [](const char* name, const char* option, bool header, const char* typed,
                          const char* bank, const char* word, const char* scratch) {
      const QString input(typed);
      QTest::newRow(name) << option << header << "Text3" << input << "Command2"
                          << QStringList{bank, word, input.left(2), input.mid(2), scratch} << "Text2";
    };
    lower("SNES to ROM, LoRom00 with header", "Option2", true, "028000", "01", "0200", "10000");
    lower("SNES to ROM, LoRom00 without header", "Option2", false, "008000", "00", "0000", "0");
    lower("SNES to ROM, LoRom80 without header", "Option3", false, "408000", "10", "0000", "100000");
    lower("SNES to ROM, HiRom with header", "Option4", true, "C9FE00", "0A", "0000", "");
  }
  void convertsThroughTheWindow() {
    QFETCH(QString, option);
    QFETCH(bool, header);
    QFETCH(QString, firstField);
    QFETCH(QString, typed);
    QFETCH(QString, button);
    QFETCH(QStringList, texts);
    QFETCH(QString, focus);
    ClickWithMouse(Find(*form_, qPrintable(option)));
    Find<QCheckBox>(*form_, "Check1").setChecked(header);
    ClickWithMouse(Field(firstField));
    TypeIntoFocus(*form_, typed);
    ClickWithMouse(Find(*form_, qPrintable(button)));
    QCOMPARE(FieldTexts(), texts);
    QCOMPARE(FocusName(*form_), focus);
  }

  void conversionErrorsShowTheBoxThenFocusTheField_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("option");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");
    QTest::newRow("short ROM bank") << "Command1" << "Option2" << QStringList{"1", "0200", "", "", ""}
                                    << kWrongLength << "Text1";
    QTest::newRow("short ROM word") << "Command1" << "Option2" << QStringList{"01", "200", "AB", "CDEF", "7"}
                                    << kWrongLength << "Text2";
    QTest::newRow("bad ROM digit") << "Command1" << "Option2" << QStringList{"0G", "", "", "", ""}
                                   << kNotHexDigit << "Text1";
    QTest::newRow("inside the header") << "Command1" << "Option2" << QStringList{"00", "01FF", "", "", ""}
                                       << kTooSmall << "Text1";
    QTest::newRow("empty SNES bank") << "Command2" << "Option2" << QStringList{"01", "0200", "", "8000", ""}
                                     << kWrongLength << "Text3";
    QTest::newRow("LoROM address below $8000") << "Command2" << "Option2"
                                               << QStringList{"", "", "00", "7FFF", "5"} << kAddressBelowRom
                                               << "Text4";
    QTest::newRow("HiROM bank too low") << "Command2" << "Option4" << QStringList{"", "", "BF", "FFFF", ""}
                                        << kHiRomBankTooLow << "Text3";
  }
  void conversionErrorsShowTheBoxThenFocusTheField() {
    QFETCH(QString, button);
    QFETCH(QString, option);
    QFETCH(QStringList, texts);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    Choose(option);
    Fill(texts);
    const MessageBoxSeen box =
        DismissMessageBox(*form_, [&] { ClickWithMouse(Find(*form_, qPrintable(button))); });
    QVERIFY(box.shown);
    QCOMPARE(box.title, QString::fromUtf8(bankwright::quoted::kErrorTitle));
    QCOMPARE(box.text, message);
    QCOMPARE(box.icon, QMessageBox::Warning);
    QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(box.buttonCount, 1);
    QCOMPARE(box.focusWhileShown, button);
    QCOMPARE(FocusName(*form_), focus);
    QCOMPARE(FieldTexts(), texts);
  }

  // Enter held on Convert! opens the error box; the repeats that reach the
  // box do nothing in it until the key's own next press.
  void enterHeldOnConvertDoesNotCloseTheBox() {
    ClickWithMouse(Find(*form_, "Text1"));
    QTest::keyClick(&Find(*form_, "Text1"), Qt::Key_Tab);
    QTest::keyClick(&Find(*form_, "Text2"), Qt::Key_Tab);
    QCOMPARE(FocusName(*form_), QStringLiteral("Command1"));
    bool openThroughTheRepeats = false;
    bool closedByTheNewPress = false;
    QTimer::singleShot(0, [&] {
      QWidget* box = QApplication::activeModalWidget();
      if (box == nullptr) {
        return;
      }
      SendKeyRepeats(*box->windowHandle(), Qt::Key_Return, QStringLiteral("\r"), 5);
      openThroughTheRepeats = box->isVisible();
      QTest::simulateEvent(box->windowHandle(), false, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), false);
      QTest::keyClick(box->windowHandle(), Qt::Key_Return);
      closedByTheNewPress = !box->isVisible();
      box->close();
    });
    QTest::keyClick(form_->windowHandle(), Qt::Key_Return);
    QVERIFY(openThroughTheRepeats);
    QVERIFY(closedByTheNewPress);
  }

  // A control with a native window of its own is a subsurface on Wayland,
  // where Qt then draws its changes at the wrong place: a digit typed after
  // the box was not seen.
  void theBoxAndAboutLeaveNoControlANativeWindow_data() {
    QTest::addColumn<QString>("button");
    QTest::newRow("error box") << "Command1";
    QTest::newRow("About") << "Command4";
  }
  void theBoxAndAboutLeaveNoControlANativeWindow() {
    QFETCH(QString, button);
    ClickWithMouse(Find(*form_, "Text1"));
    TypeIntoFocus(*form_, QStringLiteral("1"));
    const MessageBoxSeen box =
        DismissMessageBox(*form_, [&] { ClickWithMouse(Find(*form_, qPrintable(button))); });
    if (!box.shown) {
      ClickWithMouse(Find(*OpenAboutWindows().value(0), "Command1"));
      FinishDeletions();
    }
    QVERIFY(OpenAboutWindows().isEmpty());
    QStringList native;
    for (const QWidget* control : form_->findChildren<QWidget*>()) {
      if (control->internalWinId() != 0) {
        native << control->objectName();
      }
    }
    QCOMPARE(native, QStringList{});
  }

#ifdef Q_OS_WIN
  // Windows greys Size out in the window menu of a window without a sizing
  // frame; the error box is one too.
  void neitherWindowHasASizingFrame() {
    QVERIFY(!HasSizingFrame(*form_));
    bool boxSizing = true;
    QTimer::singleShot(0, [&] {
      if (QWidget* box = QApplication::activeModalWidget()) {
        boxSizing = HasSizingFrame(*box);
        box->close();
      }
    });
    ClickWithMouse(Find(*form_, "Command1"));  // the fields are empty: an input error
    QVERIFY(!boxSizing);
  }
#endif

  void errorBoxIsModalAndBelongsToTheWindow() {
    Fill({"1", "", "", "", ""});
    bool modal = false;
    const QWidget* parent = nullptr;
    QTimer::singleShot(0, [&] {
      QWidget* box = QApplication::activeModalWidget();
      modal = box != nullptr && box->isModal();
      parent = box == nullptr ? nullptr : box->parentWidget();
      if (box != nullptr) {
        box->close();
      }
    });
    ClickWithMouse(Find(*form_, "Command1"));
    QVERIFY(modal);
    QCOMPARE(parent, form_.get());
  }

  // Whatever a user types or pastes, both conversions answer with an error
  // box, change no field and leave the window running.
  void anyInputEndsInAnErrorBox_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("emoji") << "\U0001F600\U0001F600\U0001F600\U0001F600";
    QTest::newRow("control characters") << QString::fromUtf16(u"\u0000\u0001\u001B\u007F", 4);
    QTest::newRow("right-to-left letters") << "\u05D0\u05D1\u05D2\u05D3";
    QTest::newRow("combining marks") << "e\u0301e\u0301";
    QTest::newRow("full-width digits") << "\uFF10\uFF11\uFF12\uFF13";
    QTest::newRow("hex prefix") << "0x12";
    QTest::newRow("blanks") << "    ";
    QTest::newRow("signs") << "-1+2";
  }
  void anyInputEndsInAnErrorBox() {
    QFETCH(QString, text);
    for (const FieldId field : kAddressFields) {
      Paste(Field(field), text);
    }
    const QStringList before = FieldTexts();
    for (const char* button : {"Command1", "Command2"}) {
      const MessageBoxSeen box = DismissMessageBox(*form_, [&] { ClickWithMouse(Find(*form_, button)); });
      QVERIFY2(box.shown, button);
      QCOMPARE(box.title, QString::fromUtf8(bankwright::quoted::kErrorTitle));
      QVERIFY(!box.text.isEmpty());
      QCOMPARE(FieldTexts(), before);
    }
    QVERIFY(form_->isVisible());
  }
};

QTEST_MAIN(MainWindowTest)
#include "form1_test.moc"
