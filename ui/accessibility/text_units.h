#pragma once

// The units a screen reader reads a field's text by: characters, words,
// sentences and the whole line, as ranges of character offsets.

#include <QAccessible>
#include <QString>
#include <optional>

#include "ui/controls/characters.h"

namespace bankwright {

// The unit that holds the character at `offset`. At the end of the text, the
// last unit, but no character: a caret after "8000" is on the word "8000" and
// on no digit. An empty range at the end for an empty text; nothing for an
// offset outside the text. Every call ends: there is no search that can fail
// to stop at the end of the text.
[[nodiscard]] std::optional<TextRange> UnitAt(const QString& text, int offset,
                                              QAccessible::TextBoundaryType unit);
// The unit before and after that one; an empty range at the start or the end
// of the text where there is none.
[[nodiscard]] std::optional<TextRange> UnitBefore(const QString& text, int offset,
                                                  QAccessible::TextBoundaryType unit);
[[nodiscard]] std::optional<TextRange> UnitAfter(const QString& text, int offset,
                                                 QAccessible::TextBoundaryType unit);

}  // namespace bankwright
