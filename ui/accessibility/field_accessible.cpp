#include "ui/accessibility/field_accessible.h"

#include <QFontMetricsF>
#include <QLineEdit>
#include <algorithm>
#include <optional>

#include "ui/accessibility/text_units.h"

namespace bankwright {
namespace {

QString ReportRange(const QString& text, std::optional<TextRange> range, int* startOffset, int* endOffset) {
  *startOffset = range ? range->start : -1;
  *endOffset = range ? range->end : -1;
  return range ? CharactersIn(text, *range) : QString();
}

// The box of one character in the field's coordinates. The field knows only
// where its caret is, which is centred on its position in the text; the rest
// is measured from there.
QRectF CharacterBox(const QLineEdit& field, int offset) {
  const QString text = field.text();
  const QFontMetricsF metrics(field.font());
  const QRectF caret = field.inputMethodQuery(Qt::ImCursorRectangle).toRectF();
  const qreal textLeft = caret.center().x() - metrics.horizontalAdvance(text.first(field.cursorPosition()));
  const qreal left = metrics.horizontalAdvance(CharactersIn(text, {0, offset}));
  const qreal width = metrics.horizontalAdvance(CharactersIn(text, {offset, offset + 1}));
  return {textLeft + left, caret.top(), width, caret.height()};
}

}  // namespace

FieldAccessible::FieldAccessible(QLineEdit& field) : QAccessibleWidget(&field, QAccessible::EditableText) {}

QAccessible::State FieldAccessible::state() const {
  QAccessible::State state = QAccessibleWidget::state();
  state.editable = !Field().isReadOnly();
  state.readOnly = Field().isReadOnly();
  state.selectableText = true;
  return state;
}

QString FieldAccessible::text(QAccessible::Text type) const {
  return type == QAccessible::Value ? Field().text() : QAccessibleWidget::text(type);
}

void FieldAccessible::setText(QAccessible::Text type, const QString& text) {
  if (type == QAccessible::Value) {
    replaceText(0, characterCount(), text);
  } else {
    QAccessibleWidget::setText(type, text);
  }
}

void* FieldAccessible::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::TextInterface) {
    return static_cast<QAccessibleTextInterface*>(this);
  }
  if (type == QAccessible::EditableTextInterface) {
    return static_cast<QAccessibleEditableTextInterface*>(this);
  }
  return QAccessibleWidget::interface_cast(type);
}

void FieldAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
  const QLineEdit& field = Field();
  const bool selected = selectionIndex == 0 && field.hasSelectedText();
  *startOffset = selected ? CharacterAtIndex(field.text(), field.selectionStart()) : -1;
  *endOffset = selected ? CharacterAtIndex(field.text(), field.selectionEnd()) : -1;
}

int FieldAccessible::selectionCount() const { return Field().hasSelectedText() ? 1 : 0; }

// A line edit has one selection at most: a new one takes its place.
void FieldAccessible::addSelection(int startOffset, int endOffset) { setSelection(0, startOffset, endOffset); }

void FieldAccessible::removeSelection(int selectionIndex) {
  if (selectionIndex == 0) {
    Field().deselect();
  }
}

// From the start to the end, where the caret then is; an end before the
// start selects backwards.
void FieldAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
  if (selectionIndex != 0) {
    return;
  }
  QLineEdit& field = Field();
  const auto start = static_cast<int>(IndexOfCharacter(field.text(), startOffset));
  const auto end = static_cast<int>(IndexOfCharacter(field.text(), endOffset));
  field.setSelection(start, end - start);
}

int FieldAccessible::cursorPosition() const { return CharacterAtIndex(Field().text(), Field().cursorPosition()); }

void FieldAccessible::setCursorPosition(int position) {
  Field().setCursorPosition(static_cast<int>(IndexOfCharacter(Field().text(), position)));
}

QString FieldAccessible::text(int startOffset, int endOffset) const {
  return CharactersIn(Field().text(), {startOffset, endOffset});
}

QString FieldAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                                          int* endOffset) const {
  const QString text = Field().text();
  return ReportRange(text, UnitBefore(text, offset, boundaryType), startOffset, endOffset);
}

QString FieldAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                                         int* endOffset) const {
  const QString text = Field().text();
  return ReportRange(text, UnitAfter(text, offset, boundaryType), startOffset, endOffset);
}

QString FieldAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                                      int* endOffset) const {
  const QString text = Field().text();
  return ReportRange(text, UnitAt(text, offset, boundaryType), startOffset, endOffset);
}

int FieldAccessible::characterCount() const { return CharacterCountOf(Field().text()); }

QRect FieldAccessible::characterRect(int offset) const {
  if (offset < 0 || offset >= characterCount()) {
    return {};
  }
  const QRect box = CharacterBox(Field(), offset).toAlignedRect();
  return {Field().mapToGlobal(box.topLeft()), box.size()};
}

int FieldAccessible::offsetAtPoint(const QPoint& point) const {
  const QPointF local = QPointF(Field().mapFromGlobal(point)) + QPointF(0.5, 0.5);  // the pixel's centre
  for (int offset = 0; offset < characterCount(); ++offset) {
    if (CharacterBox(Field(), offset).contains(local)) {
      return offset;
    }
  }
  return -1;
}

// The fields are as wide as the digits they take: their text is always in view.
void FieldAccessible::scrollToSubstring(int /*startIndex*/, int /*endIndex*/) {}

// All of a field's text is in its one font: one run from the start to the
// end, whatever the offset.
QString FieldAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
  const int count = characterCount();
  const bool inText = offset >= 0 && offset <= count;
  *startOffset = inText ? 0 : -1;
  *endOffset = inText ? count : -1;
  if (!inText) {
    return {};
  }
  const QFont font = Field().font();
  return QStringLiteral("font-family:%1;font-size:%2pt").arg(font.family()).arg(font.pointSizeF());
}

void FieldAccessible::deleteText(int startOffset, int endOffset) { replaceText(startOffset, endOffset, {}); }

void FieldAccessible::insertText(int offset, const QString& text) { replaceText(offset, offset, text); }

// As a paste over a selection would: the field's limit and change rules apply.
void FieldAccessible::replaceText(int startOffset, int endOffset, const QString& text) {
  QLineEdit& field = Field();
  if (field.isReadOnly()) {
    return;
  }
  const QString current = field.text();
  const auto start = static_cast<int>(IndexOfCharacter(current, std::min(startOffset, endOffset)));
  const auto end = static_cast<int>(IndexOfCharacter(current, std::max(startOffset, endOffset)));
  field.setSelection(start, end - start);
  field.insert(text);
}

QLineEdit& FieldAccessible::Field() const { return *qobject_cast<QLineEdit*>(widget()); }

}  // namespace bankwright
