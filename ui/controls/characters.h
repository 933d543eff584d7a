#pragma once

// A field's text counted in characters (code points), as the fields limit it
// and as the accessibility text interfaces count offsets, not in the UTF-16
// units QString indexes by.

#include <QString>
#include <QStringView>

namespace bankwright {

struct TextRange {
  int start;
  int end;  // one past the last character

  friend bool operator==(const TextRange&, const TextRange&) = default;
};

[[nodiscard]] int CharacterCountOf(QStringView text);
// The QString index of a character offset, and back; both clamp to the text.
[[nodiscard]] qsizetype IndexOfCharacter(const QString& text, int offset);
[[nodiscard]] int CharacterAtIndex(const QString& text, qsizetype index);
[[nodiscard]] QString CharactersIn(const QString& text, TextRange range);

}  // namespace bankwright
