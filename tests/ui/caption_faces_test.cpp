// Every caption in the face the package depends on, whatever else fontconfig
// knows. Runs with a fontconfig configuration that knows only the Liberation
// fonts, under which fontconfig itself matches the layout's Windows faces
// to Liberation Mono.

#include <QFontInfo>
#include <QTest>

#include "window_test_support.h"

using namespace bankwright;
using namespace bankwright::test;

class CaptionFacesTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { form_ = ShowMainWindow(); }
  void cleanup() { CloseAllWindows(form_); }

  void captionsAreInLiberationSans_data() {
    QTest::addColumn<bool>("inAbout");
    QTest::addColumn<bool>("bold");
    for (const char* name : {"Option2", "Option3", "Option4", "Check1", "Label2", "Label3", "Label4", "Label5",
                             "Label6", "Label7", "Text1", "Text2", "Text3", "Text4"}) {
      QTest::addRow("Form1 %s", name) << false << false;
    }
    for (const char* name : {"Label1", "Command1", "Command2", "Command3", "Command4"}) {
      QTest::addRow("Form1 %s", name) << false << true;
    }
    for (const char* name : {"Label2", "Label3", "Label4", "Label6", "Label7", "Label8", "Label9", "Label10"}) {
      QTest::addRow("Form2 %s", name) << true << false;
    }
    for (const char* name : {"Label1", "Label5", "Command1"}) {
      QTest::addRow("Form2 %s", name) << true << true;
    }
  }
  void captionsAreInLiberationSans() {
    QFETCH(bool, inAbout);
    QFETCH(bool, bold);
    const QWidget& window = inAbout ? static_cast<QWidget&>(OpenAbout(*form_)) : *form_;
    const QByteArray name = QByteArray(QTest::currentDataTag()).split(' ').last();
    const QFontInfo face(Find(window, name.constData()).font());
    QCOMPARE(face.family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(face.bold(), bold);
  }

 private:
  std::unique_ptr<Form1> form_;
};

QTEST_MAIN(CaptionFacesTest)
#include "caption_faces_test.moc"
