#include "ui/accessibility/text_units.h"

#include <QTextBoundaryFinder>
#include <algorithm>
#include <vector>

namespace bankwright {
namespace {

void AppendBoundsOf(QTextBoundaryFinder::BoundaryType type, const QString& text, std::vector<int>& bounds) {
  QTextBoundaryFinder finder(type, text);
  for (qsizetype index = finder.toNextBoundary(); index > 0; index = finder.toNextBoundary()) {
    bounds.push_back(CharacterAtIndex(text, index));
  }
}

// Where the units of the text begin, and its end: never empty, always from 0
// to the character count.
std::vector<int> UnitBounds(const QString& text, QAccessible::TextBoundaryType unit) {
  const int count = CharacterCountOf(text);
  std::vector<int> bounds{0};
  switch (unit) {
    case QAccessible::CharBoundary:
      for (int offset = 1; offset <= count; ++offset) {
        bounds.push_back(offset);
      }
      break;
    case QAccessible::WordBoundary:
      AppendBoundsOf(QTextBoundaryFinder::Word, text, bounds);
      break;
    case QAccessible::SentenceBoundary:
      AppendBoundsOf(QTextBoundaryFinder::Sentence, text, bounds);
      break;
    case QAccessible::ParagraphBoundary:
    case QAccessible::LineBoundary:
    case QAccessible::NoBoundary:
      break;  // a single-line field is one line, one paragraph, one piece of text
  }
  if (bounds.back() != count) {
    bounds.push_back(count);
  }
  return bounds;
}

}  // namespace

std::optional<TextRange> UnitAt(const QString& text, int offset, QAccessible::TextBoundaryType unit) {
  const int count = CharacterCountOf(text);
  if (offset < 0 || offset > count) {
    return std::nullopt;
  }
  const std::vector<int> bounds = UnitBounds(text, unit);
  if (offset == count) {
    if (unit == QAccessible::CharBoundary || count == 0) {
      return TextRange{count, count};
    }
    return TextRange{bounds[bounds.size() - 2], count};
  }
  const auto next = std::upper_bound(bounds.begin(), bounds.end(), offset);
  return TextRange{*std::prev(next), *next};
}

std::optional<TextRange> UnitBefore(const QString& text, int offset, QAccessible::TextBoundaryType unit) {
  const std::optional<TextRange> at = UnitAt(text, offset, unit);
  if (!at) {
    return std::nullopt;
  }
  if (at->start == 0) {
    return TextRange{0, 0};
  }
  const std::vector<int> bounds = UnitBounds(text, unit);
  const auto start = std::lower_bound(bounds.begin(), bounds.end(), at->start);
  return TextRange{*std::prev(start), at->start};
}

std::optional<TextRange> UnitAfter(const QString& text, int offset, QAccessible::TextBoundaryType unit) {
  const std::optional<TextRange> at = UnitAt(text, offset, unit);
  if (!at) {
    return std::nullopt;
  }
  const std::vector<int> bounds = UnitBounds(text, unit);
  const auto end = std::upper_bound(bounds.begin(), bounds.end(), at->end);
  return end == bounds.end() ? TextRange{at->end, at->end} : TextRange{at->end, *end};
}

}  // namespace bankwright
