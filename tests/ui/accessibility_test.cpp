// What a screen reader is told about the controls that take the focus.

#include <QAbstractButton>
#include <QAccessible>
#include <QTest>
#include <memory>

#include "ui/form1.h"
#include "ui_test_support.h"

using bankwright::FieldId;
using bankwright::Form1;
using bankwright::Form2;
using namespace bankwright::test;

namespace {

QAccessibleInterface& Accessible(QWidget& control) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&control);
  if (accessible == nullptr) {
    qFatal("%s has no accessible interface", qPrintable(control.objectName()));
  }
  return *accessible;
}

}  // namespace

class AccessibilityTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<Form1> form_;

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
    for (QWidget* other : form_->findChildren<QWidget*>()) {
      if (other->objectName() != QTest::currentDataTag() && other->focusPolicy() != Qt::NoFocus) {
        QVERIFY2(Accessible(*other).text(QAccessible::Name) != name, qPrintable(other->objectName()));
      }
    }
  }

  void theConvertButtonsSayTheirDirection_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("Command1") << "Convert ROM offset to SNES address";
    QTest::newRow("Command2") << "Convert SNES address to ROM offset";
  }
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
  void fieldsSayHowManyDigitsTheyTake() {
    QFETCH(QString, digits);
    QVERIFY(Accessible(Find(*form_, QTest::currentDataTag()))
                .text(QAccessible::Description)
                .startsWith(digits));
  }

  void theAboutWindowAndItsExitSayWhatTheyAre() {
    QTest::mouseClick(&Find(*form_, "Command4"), Qt::LeftButton);
    const QList<Form2*> windows = OpenAboutWindows();
    QCOMPARE(windows.size(), 1);
    QWidget& about = *windows.front();
    QCOMPARE(Accessible(about).text(QAccessible::Name), QStringLiteral("About Bankwright"));
    auto& exitButton = Find<QAbstractButton>(about, "Command1");
    QCOMPARE(Accessible(exitButton).text(QAccessible::Name), QStringLiteral("Close the About window"));
    QCOMPARE(exitButton.text(), QStringLiteral("Exit"));
  }
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
