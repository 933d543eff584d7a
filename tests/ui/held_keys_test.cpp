// Which key events a window that opened while a key was held keeps from its
// controls: the X server's repeats until the key is let go, then nothing.

#include <QTest>

#include "ui/desktop/held_keys.h"

using bankwright::HeldKeys;
using bankwright::KeyCodes;

namespace {

constexpr std::uint32_t kEnter = 36;  // Return's X keycode on a PC keyboard
constexpr std::uint32_t kSpace = 65;

class HeldKeysTest : public QObject {
  Q_OBJECT

 private slots:
  // Events as the window gets them: "p" a press, "r" a release, with the X
  // server's time; what the window's controls see ("-" kept from them).
  void keepsTheHeldKeysRepeatsAndLetsTheNextPressThrough_data() {
    QTest::addColumn<QString>("events");
    QTest::addColumn<QString>("seen");
    QTest::newRow("repeats come as a release and a press at one time")
        << "r700 p700 r733 p733 r766 p766" << "------";
    // The server says the key is up by the time its last repeats are
    // handled; they are repeats all the same.
    QTest::newRow("the let-go release, then the new press acts")
        << "r700 p700 r1200 p1900 r1950" << "---pr";
    QTest::newRow("a server that repeats by presses alone") << "p700 p733 r800 p900" << "---p";
    QTest::newRow("a second press after the new one") << "r1200 p1900 r1950 p2100 r2150" << "-prpr";
  }
  void keepsTheHeldKeysRepeatsAndLetsTheNextPressThrough() {
    QFETCH(QString, events);
    QFETCH(QString, seen);
    HeldKeys keys;
    keys.Opened(KeyCodes{}.set(kEnter));
    QString passed;
    for (const QString& event : events.split(' ')) {
      const bool press = event.front() == 'p';
      const bool swallowed = keys.Swallows(press, kEnter, event.sliced(1).toULongLong());
      passed += swallowed ? QChar('-') : event.front();
    }
    QCOMPARE(passed, seen);
  }

  void keysNotDownWhenItOpenedAreNeverKept() {
    HeldKeys keys;
    keys.Opened(KeyCodes{}.set(kEnter));
    QVERIFY(!keys.Swallows(true, kSpace, 700));
    QVERIFY(!keys.Swallows(false, kSpace, 700));
    QVERIFY(!keys.Swallows(true, 300, 700));  // no X keycode is that large
  }

  void openingAgainForgetsTheLastRelease() {
    HeldKeys keys;
    keys.Opened(KeyCodes{}.set(kEnter));
    QVERIFY(keys.Swallows(false, kEnter, 700));
    keys.Opened(KeyCodes{}.set(kEnter));
    QVERIFY(keys.Swallows(true, kEnter, 900));
  }
};

}  // namespace

QTEST_GUILESS_MAIN(HeldKeysTest)
#include "held_keys_test.moc"
