#include "ui/controls/characters.h"

#include <QList>
#include <algorithm>

namespace bankwright {

// Counted in place: this runs on every edit a field validates. A surrogate
// pair is one character, and so is a surrogate on its own, as in toUcs4().
int CharacterCountOf(QStringView text) {
  int count = 0;
  for (qsizetype index = 0; index < text.size(); ++index, ++count) {
    if (text[index].isHighSurrogate() && index + 1 < text.size() && text[index + 1].isLowSurrogate()) {
      ++index;
    }
  }
  return count;
}

qsizetype IndexOfCharacter(const QString& text, int offset) {
  const QList<uint> characters = text.toUcs4();
  const auto count = std::clamp<qsizetype>(offset, 0, characters.size());
  return QString::fromUcs4(reinterpret_cast<const char32_t*>(characters.constData()), count).size();
}

int CharacterAtIndex(const QString& text, qsizetype index) {
  return CharacterCountOf(QStringView(text).first(std::clamp<qsizetype>(index, 0, text.size())));
}

QString CharactersIn(const QString& text, TextRange range) {
  const qsizetype from = IndexOfCharacter(text, range.start);
  const qsizetype to = std::max(from, IndexOfCharacter(text, range.end));
  return text.sliced(from, to - from);
}

}  // namespace bankwright
