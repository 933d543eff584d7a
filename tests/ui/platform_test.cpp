// The window tests run where the build says they do: on the platform plugin
// it names, which the program could start.

#include <QGuiApplication>
#include <QTest>

namespace {

class PlatformTest : public QObject {
  Q_OBJECT

 private slots:
  void theWindowTestsRunOnTheNamedPlatform() {
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral(BANKWRIGHT_UI_TEST_PLATFORM));
  }
};

}  // namespace

QTEST_MAIN(PlatformTest)
#include "platform_test.moc"
