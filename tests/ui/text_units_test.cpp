// The units of text a screen reader asks a field for, over every short text
// of digits, spaces, full stops and an emoji.

#include <QTest>

#include "ui/accessibility/text_units.h"

using bankwright::CharacterAtIndex;
using bankwright::CharacterCountOf;
using bankwright::CharactersIn;
using bankwright::IndexOfCharacter;
using bankwright::TextRange;
using bankwright::UnitAfter;
using bankwright::UnitAt;
using bankwright::UnitBefore;

namespace {

constexpr std::array kUnits{QAccessible::CharBoundary,      QAccessible::WordBoundary,
                            QAccessible::SentenceBoundary,  QAccessible::ParagraphBoundary,
                            QAccessible::LineBoundary,      QAccessible::NoBoundary};

// Every text of up to four characters from these.
QStringList ShortTexts() {
  const QStringList characters{"8", "0", " ", ".", QStringLiteral("\U0001F600")};
  QStringList texts{""};
  QStringList longest{""};
  for (int length = 1; length <= 4; ++length) {
    QStringList longer;
    for (const QString& text : longest) {
      for (const QString& character : characters) {
        longer << text + character;
      }
    }
    texts << longer;
    longest = longer;
  }
  return texts;
}

QString Describe(const QString& text, QAccessible::TextBoundaryType unit, int offset) {
  return QStringLiteral("\"%1\", unit %2, offset %3").arg(text).arg(unit).arg(offset);
}

}  // namespace

class TextUnitsTest : public QObject {
  Q_OBJECT

 private slots:
  // Pairs count once and a surrogate on its own once, as Qt's own decoding
  // has it: every text of up to four UTF-16 units of a digit and either half.
  void charactersAreCountedAsQtDecodesThem() {
    const QList<QChar> units{QLatin1Char('8'), QChar(0xD83D), QChar(0xDE00)};
    QList<QString> texts{QString()};
    for (int length = 1; length <= 4; ++length) {
      const QList<QString> shorter = texts;
      for (const QString& text : shorter) {
        if (text.size() == length - 1) {
          for (const QChar unit : units) {
            texts << text + unit;
          }
        }
      }
    }
    for (const QString& text : texts) {
      QCOMPARE(CharacterCountOf(text), static_cast<int>(text.toUcs4().size()));
    }
  }

  void offsetsAndIndexesRoundTrip() {
    for (const QString& text : ShortTexts()) {
      const int count = CharacterCountOf(text);
      QCOMPARE(CharactersIn(text, {0, count}), text);
      for (int offset = 0; offset <= count; ++offset) {
        QCOMPARE(CharacterAtIndex(text, IndexOfCharacter(text, offset)), offset);
      }
    }
  }

  // From the start, the unit at each unit's end is the next one: they cover
  // the text in order, each holds the offset asked for, and the units before
  // and after agree.
  void unitsCoverTheTextInOrder() {
    for (const QString& text : ShortTexts()) {
      const int count = CharacterCountOf(text);
      for (const QAccessible::TextBoundaryType unit : kUnits) {
        QString joined;
        for (int offset = 0; offset < count;) {
          const std::optional<TextRange> at = UnitAt(text, offset, unit);
          const QByteArray where = Describe(text, unit, offset).toUtf8();
          QVERIFY2(at && at->start <= offset && offset < at->end, where);
          QVERIFY2(at->start == offset, where);  // the walk only lands on starts
          if (at->start > 0) {
            QVERIFY2(UnitBefore(text, offset, unit)->end == at->start, where);
          }
          const std::optional<TextRange> after = UnitAfter(text, offset, unit);
          QVERIFY2(after && after->start == at->end, where);
          if (at->end < count) {
            QVERIFY2(after == UnitAt(text, at->end, unit), where);
          }
          joined += CharactersIn(text, *at);
          offset = at->end;
        }
        QCOMPARE(joined, text);
      }
    }
  }

  // A caret after the text is on its last word, line or sentence, but on no
  // character; outside the text there is nothing.
  void theEndAndOutside() {
    for (const QString& text : ShortTexts()) {
      const int count = CharacterCountOf(text);
      for (const QAccessible::TextBoundaryType unit : kUnits) {
        const QByteArray where = Describe(text, unit, count).toUtf8();
        const std::optional<TextRange> atEnd = UnitAt(text, count, unit);
        QVERIFY2(atEnd && atEnd->end == count, where);
        const bool empty = unit == QAccessible::CharBoundary || count == 0;
        QVERIFY2(empty ? atEnd->start == count : atEnd->start < count, where);
        QVERIFY2(UnitAfter(text, count, unit) == (TextRange{count, count}), where);
        for (const int outside : {-1, count + 1}) {
          QVERIFY2(!UnitAt(text, outside, unit) && !UnitBefore(text, outside, unit) &&
                       !UnitAfter(text, outside, unit),
                   where);
        }
      }
    }
  }
};

QTEST_APPLESS_MAIN(TextUnitsTest)
#include "text_units_test.moc"
