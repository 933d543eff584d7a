// What a screen reader is told about the windows and their controls, through
// the accessible interfaces a screen reader's bridge reads.

#include <QAbstractButton>
#include <QAccessible>
#include <QLineEdit>
#include <QTest>
#include <memory>

#include "ui/windows/form1.h"
#include "window_test_support.h"

using bankwright::FieldId;
using bankwright::Form1;
using bankwright::Form2;
using namespace bankwright::test;

namespace {

// Qt keeps one interface per object and owns it, so callers must not delete it. Repeated calls for
// one control give the same address, which the tests that compare interface pointers rely on. A
// missing interface ends the whole run, because a failed QVERIFY in a helper would only return
// from the helper.
QAccessibleInterface& Accessible(QWidget& control) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&control);
  if (accessible == nullptr) {
    qFatal("%s has no accessible interface", qPrintable(control.objectName()));
  }
  return *accessible;
}

QAccessibleTextInterface& TextOf(QWidget& field) {
  QAccessibleTextInterface* text = Accessible(field).textInterface();
  if (text == nullptr) {
    qFatal("%s has no accessible text", qPrintable(field.objectName()));
  }
  return *text;
}

// A null child is listed as "(none)", so it shows up as a mismatch in the compared names instead
// of crashing the test.
QStringList ChildNames(QAccessibleInterface& window) {
  QStringList names;
  for (int index = 0; index < window.childCount(); ++index) {
    QAccessibleInterface* child = window.child(index);
    names << (child == nullptr ? QStringLiteral("(none)") : child->object()->objectName());
  }
  return names;
}

// The caption as a speech-input user says it: "Convert!" is "Convert".
QString SpokenCaption(const QAbstractButton& button) {
  QString caption = button.text();
  while (caption.endsWith(u'!')) {
    caption.chop(1);
  }
  return caption;
}

}  // namespace

// Qt Test runs each private slot as a test, with init before and cleanup after every data row, so
// each row starts with a newly shown main window. A slot ending in _data fills the rows for the
// slot of the same name. In many tests the row's tag is also the object name of the control to
// look up, so renaming a row changes what is tested.
class AccessibilityTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<Form1> form_;

  // Asking for "Form2" opens the About window as a side effect, and any other name gives the main
  // window. Call it once in a test and keep the reference. The cast gives both arms of the
  // conditional one type.
  QWidget& Window(const QString& name) {
    return name == QLatin1String("Form2") ? static_cast<QWidget&>(OpenAbout(*form_)) : *form_;
  }

 private slots:
  void init() { form_ = ShowMainWindow(); }
  void cleanup() { CloseAllWindows(form_); }

  void everyFocusableControlHasADistinctNameWithItsRole_data() {
    QTest::addColumn<QAccessible::Role>("role");
    for (const char* option : {"Option2", "Option3", "Option4"}) {
      QTest::newRow(option) << QAccessible::RadioButton;
    }
    QTest::newRow("Check1") << QAccessible::CheckBox;
    for (const FieldId field : kAddressFields) {
      QTest::newRow(qPrintable(ObjectName(field))) << QAccessible::EditableText;
    }
    for (const char* button : {"Command1", "Command2", "Command3", "Command4"}) {
      QTest::newRow(button) << QAccessible::PushButton;
    }
  }
  void everyFocusableControlHasADistinctNameWithItsRole() {
    QFETCH(QAccessible::Role, role);
    QAccessibleInterface& accessible = Accessible(Find(*form_, QTest::currentDataTag()));
    QCOMPARE(accessible.role(), role);
    const QString name = accessible.text(QAccessible::Name);
    QVERIFY(!name.isEmpty());
    QVERIFY(accessible.state().focusable);
    // The name is compared with that of every other widget that can take the focus, including
    // hidden ones. Widgets with Qt::NoFocus are passed over, so a plain label may share its text
    // with a control.
    for (QWidget* other : form_->findChildren<QWidget*>()) {
      if (other->objectName() != QTest::currentDataTag() && other->focusPolicy() != Qt::NoFocus) {
        QVERIFY2(Accessible(*other).text(QAccessible::Name) != name, qPrintable(other->objectName()));
      }
    }
  }

  // A speech-input user says the caption, and a sighted helper reads it.
  void everyButtonsNameStartsWithItsCaption_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("button");
    for (const char* button : {"Option2", "Option3", "Option4", "Check1", "Command1", "Command2",
                               "Command3", "Command4"}) {
      QTest::newRow(button) << "Form1" << button;
    }
    // Both windows have a Command1, so the rows carry the window as a column, and this one needs a
    // tag of its own.
    QTest::newRow("Exit") << "Form2" << "Command1";
  }
  void everyButtonsNameStartsWithItsCaption() {
    QFETCH(QString, window);
    QFETCH(QString, button);
    auto& control = Find<QAbstractButton>(Window(window), qPrintable(button));
    const QString name = Accessible(control).text(QAccessible::Name);
    // For Command1 the caption "Convert!" is cut to "Convert", which starts "Convert ROM offset to
    // SNES address". With the exclamation mark left on, the check would fail.
    QVERIFY2(name.startsWith(SpokenCaption(control)), qPrintable(name));
  }

  void theConvertButtonsSayTheirDirection_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("Command1") << "Convert ROM offset to SNES address";
    QTest::newRow("Command2") << "Convert SNES address to ROM offset";
  }
  // Both buttons show the same caption, so the accessible name is what tells them apart.
  void theConvertButtonsSayTheirDirection() {
    QFETCH(QString, name);
    auto& button = Find<QAbstractButton>(*form_, QTest::currentDataTag());
    QCOMPARE(Accessible(button).text(QAccessible::Name), name);
    QCOMPARE(button.text(), QStringLiteral("Convert!"));  // the caption stays as drawn
  }

  void fieldsSayHowManyDigitsTheyTake_data() {
    QTest::addColumn<QString>("digits");
    QTest::newRow("Text1") << "Two hexadecimal digits";
    QTest::newRow("Text2") << "Four hexadecimal digits";
    QTest::newRow("Text3") << "Two hexadecimal digits";
    QTest::newRow("Text4") << "Four hexadecimal digits";
  }
  // Only the start of the description is fixed, so more help may follow the digit count.
  void fieldsSayHowManyDigitsTheyTake() {
    QFETCH(QString, digits);
    QVERIFY(Accessible(Find(*form_, QTest::currentDataTag()))
                .text(QAccessible::Description)
                .startsWith(digits));
  }

  void theWindowsAreAFrameAndAFixedDialog_data() {
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QString>("name");
    QTest::newRow("Form1") << QAccessible::Window << "Bankwright";
    QTest::newRow("Form2") << QAccessible::Dialog << "About Bankwright";
  }
  void theWindowsAreAFrameAndAFixedDialog() {
    QFETCH(QAccessible::Role, role);
    QFETCH(QString, name);
    QAccessibleInterface& window = Accessible(Window(QTest::currentDataTag()));
    QCOMPARE(window.role(), role);
    QCOMPARE(window.text(QAccessible::Name), name);
    QVERIFY(!window.state().sizeable);
  }

  // The main window's state is read twice: disabled while About is open, and enabled again after
  // the click and FinishDeletions. Nothing uses about or exitButton after the click, since the
  // window may be gone by then.
  void theAboutWindowLeavesTheMainWindowInsensitiveWithExitFocused() {
    QWidget& about = OpenAbout(*form_);
    QVERIFY(Accessible(*form_).state().disabled);
    auto& exitButton = Find<QAbstractButton>(about, "Command1");
    QCOMPARE(Accessible(exitButton).text(QAccessible::Name), QStringLiteral("Exit"));
    QVERIFY(Accessible(exitButton).text(QAccessible::Description).startsWith(u"Closes the About window"));
    // Focus depends on the window system activating the new window, which can come later than the
    // call that opens it. The check after the wait is what fails the test if it never comes.
    WaitUntil([&] { return Accessible(exitButton).state().focused; });
    QVERIFY(Accessible(exitButton).state().focused);
    QCOMPARE(Accessible(about).focusChild(), &Accessible(exitButton));
    exitButton.click();
    FinishDeletions();
    QVERIFY(!Accessible(*form_).state().disabled);
  }

  // No lines, no Shape1, no hidden Text5: only what a user can meet.
  void theTreeHoldsOnlyTheControlsAUserMeets_data() {
    QTest::addColumn<QStringList>("children");
    QTest::newRow("Form1") << QStringList{"Label1", "Label2", "Label3", "Label4", "Label5", "Label6",
                                          "Label7", "Option2", "Option3", "Option4", "Check1", "Text1",
                                          "Text2", "Command1", "Command2", "Text3", "Text4", "Command3",
                                          "Command4"};
    QTest::newRow("Form2") << QStringList{"Label1", "Image1", "Label2", "Label3", "Label4", "Label5",
                                          "Label6", "Label7", "Label8", "Label9", "Image2", "Label10",
                                          "Command1"};
  }
  void theTreeHoldsOnlyTheControlsAUserMeets() {
    QFETCH(QStringList, children);
    QWidget& widget = Window(QTest::currentDataTag());
    QAccessibleInterface& window = Accessible(widget);
    // Both lists are sorted, so the order of the children does not matter, but a missing, extra or
    // repeated one still fails.
    QStringList names = ChildNames(window);
    names.sort();
    children.sort();
    QCOMPARE(names, children);
    for (int index = 0; index < window.childCount(); ++index) {
      // Going down to a child and back up must agree: its parent is this window, and its index is
      // the one it was fetched by.
      QCOMPARE(window.child(index)->parent(), &window);
      QCOMPARE(window.indexOfChild(window.child(index)), index);
    }
    for (const char* outside : {"Line1", "Line20", "Shape1", "Text5"}) {
      // The same names are tried in both windows, and one that a window does not have is skipped.
      // A control that exists must give -1, the answer for something that is not a child.
      if (auto* control = widget.findChild<QWidget*>(QString::fromLatin1(outside))) {
        QCOMPARE(window.indexOfChild(&Accessible(*control)), -1);
      }
    }
  }

  void theAboutPicturesAreNamed_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("Image1") << "Bankwright icon";
    QTest::newRow("Image2") << "Picture of a game cartridge";
  }
  void theAboutPicturesAreNamed() {
    QFETCH(QString, name);
    QAccessibleInterface& picture = Accessible(Find(OpenAbout(*form_), QTest::currentDataTag()));
    QCOMPARE(picture.role(), QAccessible::Graphic);
    QCOMPARE(picture.text(QAccessible::Name), name);
  }

  // The focus ends on one field of the result; that field tells the whole of it.
  void aConversionsFocusedFieldDescribesTheWholeResult_data() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("focused");
    QTest::addColumn<QString>("other");
    QTest::addColumn<QString>("description");
    // The two rows are one conversion in each direction. File offset $010200 less a $200 byte
    // header is $010000, which is two banks of $8000 bytes, hence bank 02 and address 8000.
    QTest::newRow("ROM to SNES") << "Text1" << "Command1" << "Text4" << "Text3" << "SNES address 02:8000";
    QTest::newRow("SNES to ROM") << "Text3" << "Command2" << "Text2" << "Text1"
                                 << "ROM file offset 01:0200";
  }
  void aConversionsFocusedFieldDescribesTheWholeResult() {
    QFETCH(QString, from);
    QFETCH(QString, button);
    QFETCH(QString, focused);
    QFETCH(QString, other);
    QFETCH(QString, description);
    Find(*form_, qPrintable(from)).setFocus();
    // All six digits are typed in one go, which works because a full bank field passes the focus
    // on: "01" stays in Text1 and "0200" lands in Text2.
    TypeIntoFocus(*form_, from == QLatin1String("Text1") ? "010200" : "028000");
    ClickWithMouse(Find(*form_, qPrintable(button)));
    QCOMPARE(FocusName(*form_), focused);
    for (const QString& field : {focused, other}) {
      QCOMPARE(Accessible(Find(*form_, qPrintable(field))).text(QAccessible::Description), description);
    }
    // These two values hold for both rows: the first row computes them, and the second types them
    // in.
    QCOMPARE(Find<QLineEdit>(*form_, "Text3").text(), QStringLiteral("02"));  // the texts stay as shown
    QCOMPARE(Find<QLineEdit>(*form_, "Text4").text(), QStringLiteral("8000"));

    // Command3 must put the digit hint back in place of the result, or a screen reader would go on
    // announcing an old address.
    ClickWithMouse(Find(*form_, "Command3"));
    QVERIFY(Accessible(Find(*form_, qPrintable(focused))).text(QAccessible::Description).contains(u"digits"));
  }

  // Qt's own line edit gives the run (0, 0), and a screen reader then reads
  // nothing of the text: each field's run covers all of it, at every offset.
  void aFieldsTextComesBackWhole_data() {
    QTest::addColumn<QString>("typed");
    QTest::newRow("Text1") << "B2";
    QTest::newRow("Text2") << "8000";
    QTest::newRow("Text3") << "02";
    QTest::newRow("Text4") << "B256";
  }
  void aFieldsTextComesBackWhole() {
    QFETCH(QString, typed);
    QWidget& field = Find(*form_, QTest::currentDataTag());
    TypeText(field, typed);
    QAccessibleTextInterface& text = TextOf(field);
    QCOMPARE(text.characterCount(), typed.size());
    QCOMPARE(text.text(0, text.characterCount()), typed);
    QCOMPARE(Accessible(field).text(QAccessible::Value), typed);
    // The loop includes the offset just after the last character, where the caret stands after
    // typing. For "8000", each offset from 0 to 4 must give the run 0 to 4. Both outputs start at
    // -1, so a call that leaves them alone fails.
    for (int offset = 0; offset <= typed.size(); ++offset) {
      int start = -1;
      int end = -1;
      text.attributes(offset, &start, &end);
      QCOMPARE(start, 0);
      QCOMPARE(end, typed.size());
    }
  }

  // Qt's own line edit spins for ever on the word at the end of its text.
  void textAtOffsetGivesEachUnitOfAField_data() {
    QTest::addColumn<QString>("content");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QAccessible::TextBoundaryType>("unit");
    QTest::addColumn<QString>("at");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::newRow("word at the end") << "8000" << 4 << QAccessible::WordBoundary << "8000" << 0 << 4;
    QTest::newRow("word at the start") << "8000" << 0 << QAccessible::WordBoundary << "8000" << 0 << 4;
    // The end is exclusive: "34" fills offsets 3 and 4, so the word runs from 3 to 5.
    QTest::newRow("second of two words") << "12 34" << 4 << QAccessible::WordBoundary << "34" << 3 << 5;
    QTest::newRow("sentence at the end") << "8000" << 4 << QAccessible::SentenceBoundary << "8000" << 0 << 4;
    QTest::newRow("line at the end") << "8000" << 4 << QAccessible::LineBoundary << "8000" << 0 << 4;
    QTest::newRow("last character") << "8000" << 3 << QAccessible::CharBoundary << "0" << 3 << 4;
    // At the end of the text a word, sentence or line still means the last one, but no character
    // begins there, so the result is empty with both bounds at 4.
    QTest::newRow("no character at the end") << "8000" << 4 << QAccessible::CharBoundary << "" << 4 << 4;
    QTest::newRow("empty field") << "" << 0 << QAccessible::WordBoundary << "" << 0 << 0;
    // Offset 4 is the last valid one for four characters. Beyond it both bounds are -1, unlike the
    // empty field, where offset 0 is valid and gives 0 and 0.
    QTest::newRow("past the end") << "8000" << 5 << QAccessible::WordBoundary << "" << -1 << -1;
  }
  void textAtOffsetGivesEachUnitOfAField() {
    QFETCH(QString, content);
    QFETCH(int, offset);
    QFETCH(QAccessible::TextBoundaryType, unit);
    QFETCH(QString, at);
    QFETCH(int, start);
    QFETCH(int, end);
    auto& field = Find<QLineEdit>(*form_, "Text5");  // no limit to its length
    field.setText(content);
    // The value -2 is no expected answer, so bounds that were never written cannot pass for the -1
    // of an invalid offset.
    int foundStart = -2;
    int foundEnd = -2;
    QCOMPARE(TextOf(field).textAtOffset(offset, unit, &foundStart, &foundEnd), at);
    QCOMPARE(foundStart, start);
    QCOMPARE(foundEnd, end);
  }

  // Offsets count characters: an emoji is one, not two UTF-16 units.
  void offsetsCountCharactersNotUtf16Units() {
    auto& field = Find<QLineEdit>(*form_, "Text5");
    field.setText(QStringLiteral("a\U0001F600b"));
    // QLineEdit itself counts UTF-16 units. The text has four of them, one for "a", two for the
    // emoji and one for "b", so unit 3 is character offset 2 in the interface.
    field.setCursorPosition(3);  // after the emoji
    QAccessibleTextInterface& text = TextOf(field);
    QCOMPARE(text.characterCount(), 3);
    QCOMPARE(text.cursorPosition(), 2);
    QCOMPARE(text.text(1, 2), QStringLiteral("\U0001F600"));
    int start = 0;
    int end = 0;
    QCOMPARE(text.textAtOffset(2, QAccessible::CharBoundary, &start, &end), QStringLiteral("b"));
    // Characters 1 to 3 are units 1 to 4 in the field, so both halves of the emoji and the "b" are
    // selected.
    text.setSelection(0, 1, 3);
    QCOMPARE(field.selectedText(), QStringLiteral("\U0001F600b"));
  }

  void theCaretAndTheSelectionGoBothWays() {
    auto& field = Find<QLineEdit>(*form_, "Text4");
    field.setFocus();
    TypeText(field, "8000");
    QAccessibleTextInterface& text = TextOf(field);
    QCOMPARE(text.cursorPosition(), 4);
    QCOMPARE(text.selectionCount(), 0);
    int start = 0;
    int end = 0;
    // With nothing selected the start must be set to -1. It begins as 0, so an untouched output
    // would fail.
    text.selection(0, &start, &end);
    QCOMPARE(start, -1);

    // QLineEdit takes a start and a length, so this selects offsets 1 to 3. The interface takes a
    // selection index, a start and an end, so the later call with 0, 0, 2 selects the first two
    // characters.
    field.setSelection(1, 2);
    QCOMPARE(text.selectionCount(), 1);
    text.selection(0, &start, &end);
    QCOMPARE(start, 1);
    QCOMPARE(end, 3);

    text.setSelection(0, 0, 2);
    QCOMPARE(field.selectedText(), QStringLiteral("80"));
    text.removeSelection(0);
    QVERIFY(!field.hasSelectedText());
    text.setCursorPosition(1);
    QCOMPARE(field.cursorPosition(), 1);
  }

  // The character boxes lie side by side inside the field, in order, and a
  // point in a box is that character's.
  void characterBoxesAndPointsAgree() {
    auto& field = Find<QLineEdit>(*form_, "Text4");
    TypeText(field, "8000");
    QAccessibleTextInterface& text = TextOf(field);
    // Character boxes are in screen coordinates, so the field's rectangle is mapped to the screen
    // before the two are compared.
    const QRect fieldOnScreen(field.mapToGlobal(QPoint(0, 0)), field.size());
    int previousRight = fieldOnScreen.left() - 1;
    for (int offset = 0; offset < 4; ++offset) {
      const QRect box = text.characterRect(offset);
      QVERIFY2(box.width() > 0 && box.height() > 0, qPrintable(QString::number(offset)));
      // QRect::right() is the last column inside the box, so a neighbour normally starts one past
      // it. The check lets boxes overlap by up to two pixels, which leaves room for rounding to
      // whole pixels.
      QVERIFY(box.left() >= previousRight - 1);
      QVERIFY(fieldOnScreen.adjusted(-1, -1, 1, 1).contains(box));
      QCOMPARE(text.offsetAtPoint(box.center()), offset);
      previousRight = box.right();
    }
    // Offset 4 is a caret position with no character, so its box is the null rectangle.
    QCOMPARE(text.characterRect(4), QRect());
  }

  // Writing through the interface is an edit like typing: the limit holds,
  // and a full bank moves on to the address.
  void writingThroughTheInterfaceEditsAsTypingDoes() {
    QWidget& bank = Find(*form_, "Text1");
    bank.setFocus();
    // Replacing the empty range 0 to 0 is an insertion at the start. Of the five digits only "01"
    // fits, and the full field then hands the focus to Text2. The bank needs the focus first, or
    // the move would prove nothing.
    Accessible(bank).editableTextInterface()->replaceText(0, 0, QStringLiteral("01234"));
    QCOMPARE(Find<QLineEdit>(*form_, "Text1").text(), QStringLiteral("01"));
    QCOMPARE(FocusName(*form_), QStringLiteral("Text2"));

    QWidget& word = Find(*form_, "Text2");
    Accessible(word).setText(QAccessible::Value, QStringLiteral("0200"));
    // The word goes from "0200" to "200" and then to "2009". The deletion has to come first,
    // because the field holds four digits and would have no room for the "9".
    Accessible(word).editableTextInterface()->deleteText(0, 1);
    Accessible(word).editableTextInterface()->insertText(3, QStringLiteral("9"));
    QCOMPARE(Find<QLineEdit>(*form_, "Text2").text(), QStringLiteral("2009"));
  }
};

// The macro supplies main with a QApplication. The moc include after it is needed because the
// Q_OBJECT class is defined in a source file, not in a header.
QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
