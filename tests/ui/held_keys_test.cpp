// Which key events a window that opened while a key was held keeps from its
// controls: the X server's repeats until the key is let go, then nothing.

#include <QTest>

#include "ui/desktop/held_keys.h"

using bankwright::HeldKeys;
using bankwright::KeyCodes;
using bankwright::KeyEventFacts;

namespace {

constexpr std::uint32_t kEnter = 36;  // Return's X keycode on a PC keyboard
constexpr std::uint32_t kSpace = 65;

class HeldKeysTest : public QObject {
  Q_OBJECT

 private slots:
  // Whether Enter was down when the window opened (as the X server says;
  // elsewhere none is known), and the events as the window gets them: "p" a
  // press, "a" a press the window system flags as a repeat, "r" a release,
  // each with its time; "away" when another program has the keyboard and
  // Enter is up, "away-down" with it still down. What the window's controls
  // see: "-" for what is kept from them, "." for "away".
  void keepsTheHeldKeysRepeatsAndLetsTheNextPressThrough_data() {
    QTest::addColumn<bool>("heldWhenOpened");
    QTest::addColumn<QString>("events");
    QTest::addColumn<QString>("seen");
    QTest::newRow("repeats come as a release and a press at one time")
        << true << "r700 p700 r733 p733 r766 p766" << "------";
    // The server says the key is up by the time its last repeats are
    // handled; they are repeats all the same.
    QTest::newRow("the let-go release, then the new press acts") << true << "r700 p700 r1200 p1900 r1950" << "---pr";
    QTest::newRow("a server that repeats by presses alone") << true << "p700 p733 r800 p900" << "---p";
    // Seen under weston's XWayland: the release never reaches the window,
    // and the server never reports the key up.
    QTest::newRow("a press long after the last repeat, its release unseen")
        << true << "p700 p733 p766 p2500 r2550" << "---pr";
    QTest::newRow("slow repeats are repeats") << true << "p700 p1300 p1900" << "---";
    QTest::newRow("a second press after the new one") << true << "r1200 p1900 r1950 p2100 r2150" << "-prpr";
    QTest::newRow("a flagged repeat after the let-go release") << true << "r700 a700 r1200 a1201" << "----";
    // With key repeat off: released while another program had the keyboard.
    QTest::newRow("released elsewhere, the first press back acts") << true << "away p5000 r5100" << ".pr";
    QTest::newRow("still down elsewhere, its repeats are kept") << true << "away-down r5000 p5000" << ".--";
    QTest::newRow("down when last asked elsewhere, a press back acts") << true << "away-down p5000" << ".p";
    // Windows flags every repeat, and no held key is known.
    QTest::newRow("flagged repeats until the key's own press")
        << false << "a700 a733 r800 p900 a933 r1000" << "--rpar";
  }
  void keepsTheHeldKeysRepeatsAndLetsTheNextPressThrough() {
    QFETCH(bool, heldWhenOpened);
    QFETCH(QString, events);
    QFETCH(QString, seen);
    HeldKeys keys;
    keys.Opened(heldWhenOpened ? KeyCodes{}.set(kEnter) : KeyCodes{});
    QString passed;
    for (const QString& event : events.split(' ')) {
      if (event.startsWith(QLatin1String("away"))) {
        keys.Away(event == QLatin1String("away-down") ? KeyCodes{}.set(kEnter) : KeyCodes{});
        passed += '.';
        continue;
      }
      const KeyEventFacts facts{event.front() != 'r', event.front() == 'a', kEnter, event.sliced(1).toULongLong()};
      passed += keys.Swallows(facts) ? QChar('-') : event.front();
    }
    QCOMPARE(passed, seen);
  }

  void keysNotDownWhenItOpenedAreNeverKept() {
    HeldKeys keys;
    keys.Opened(KeyCodes{}.set(kEnter));
    QVERIFY(!keys.Swallows({true, false, kSpace, 700}));
    QVERIFY(!keys.Swallows({false, false, kSpace, 700}));
    QVERIFY(!keys.Swallows({true, false, 300, 700}));  // no X keycode is that large
  }

  // The server is asked while another program may have the keyboard, and no
  // longer once the window saw the key let go: an idle window wakes for
  // nothing.
  void asksTheServerOnlyUntilTheReleaseIsSeen() {
    HeldKeys keys;
    QVERIFY(!keys.Unreleased());
    keys.Opened(KeyCodes{}.set(kEnter));
    QVERIFY(keys.Unreleased());
    QVERIFY(keys.Swallows({false, false, kEnter, 700}));
    QVERIFY(!keys.Unreleased());
  }

  void openingAgainForgetsTheLastRelease() {
    HeldKeys keys;
    keys.Opened(KeyCodes{}.set(kEnter));
    QVERIFY(keys.Swallows({false, false, kEnter, 700}));
    QVERIFY(!keys.Swallows({true, false, kEnter, 800}));
    keys.Opened(KeyCodes{}.set(kEnter));
    QVERIFY(keys.Swallows({true, false, kEnter, 900}));
    QVERIFY(keys.Swallows({true, true, kEnter, 933}));  // its own press was before
  }
};

}  // namespace

QTEST_GUILESS_MAIN(HeldKeysTest)
#include "held_keys_test.moc"
