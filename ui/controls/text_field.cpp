#include "ui/controls/text_field.h"

#include <QClipboard>
#include <QDragLeaveEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QTextBoundaryFinder>
#include <QValidator>
#include <algorithm>
#include <utility>

#include "ui/controls/characters.h"

namespace bankwright {
namespace {

// Where the longest run of whole graphemes from `start` that has at most
// `characters` characters ends: "A" and a flag, with room for 2, end after "A".
qsizetype EndOfWholeGraphemes(QStringView text, qsizetype start, qsizetype characters) {
  QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
  finder.setPosition(start);
  qsizetype end = start;
  for (qsizetype next = finder.toNextBoundary();
       next != -1 && CharacterCountOf(text.sliced(start, next - start)) <= characters;
       next = finder.toNextBoundary()) {
    end = next;
  }
  return end;
}

bool IsGraphemeBoundary(QStringView text, qsizetype position) {
  QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
  finder.setPosition(position);
  return finder.isAtBoundary();
}

// How much the two begin with alike, in whole characters as the user sees
// them: "😀" and "👨‍👩‍👧" share a first UTF-16 unit, but nothing whole.
qsizetype CommonPrefixLength(QStringView first, QStringView second) {
  qsizetype length = 0;
  while (length < first.size() && length < second.size() && first[length] == second[length]) {
    ++length;
  }
  while (length > 0 && !(IsGraphemeBoundary(first, length) && IsGraphemeBoundary(second, length))) {
    --length;
  }
  return length;
}

// Every edit of a line edit passes its validator, whatever made it: a key, a
// paste, a drop or an input method. QLineEdit::setMaxLength would count UTF-16
// units and could keep half an emoji. An edit that does not fit is refused,
// which keeps the undo history; the part of it that fits is left for the
// field to make as an edit of its own.
class CharacterLimit final : public QValidator {
 public:
  CharacterLimit(int maxCharacters, const QString& committedText, std::optional<TextField::CutEdit>& cutEdit,
                 QObject* parent)
      : QValidator(parent), maxCharacters_(maxCharacters), committedText_(committedText), cutEdit_(cutEdit) {}

  State validate(QString& input, int& cursor) const override {
    if (CharacterCountOf(input) <= maxCharacters_) {
      return Acceptable;
    }
    // The edit has just put its text before the cursor, in place of what it
    // removed; what follows the cursor was there before.
    const QStringView text(input);
    const QStringView committed(committedText_);
    const QStringView after = text.sliced(cursor);
    const qsizetype keptBefore = std::max<qsizetype>(committed.size() - after.size(), 0);
    const qsizetype start = CommonPrefixLength(text.first(cursor), committed.first(keptBefore));
    const qsizetype room = maxCharacters_ - CharacterCountOf(after) - CharacterCountOf(text.first(start));
    const qsizetype end = room > 0 ? EndOfWholeGraphemes(text.first(cursor), start, room) : start;
    const qsizetype removed = keptBefore - start;
    cutEdit_.reset();
    // Where nothing of the insertion fits, nothing changes: not even the
    // selection it would have replaced goes.
    if (end > start) {
      cutEdit_ = TextField::CutEdit{start, removed, text.sliced(start, end - start).toString()};
    }
    return Invalid;
  }

 private:
  int maxCharacters_;
  const QString& committedText_;
  std::optional<TextField::CutEdit>& cutEdit_;
};

}  // namespace

TextField::TextField(QWidget* parent) : QLineEdit(parent) {
  connect(this, &QLineEdit::textChanged, this, [this](const QString& text) { committedText_ = text; });
}

void TextField::LimitCharacters(int maxCharacters) {
  maxCharacters_ = maxCharacters;
  setValidator(new CharacterLimit(maxCharacters, committedText_, cutEdit_, this));
}

qsizetype TextField::CharacterCount() const { return CharacterCountOf(text()); }

bool TextField::event(QEvent* event) {
  const bool handled = QLineEdit::event(event);
  // Whatever edit the event made was refused by now if it did not fit.
  if (std::optional<CutEdit> cut = std::exchange(cutEdit_, std::nullopt)) {
    MakeCutEdit(*cut);
  }
  return handled;
}

bool TextField::NothingFits(const QString& insertion) const {
  if (maxCharacters_ < 0 || insertion.isEmpty()) {
    return false;
  }
  const qsizetype room = maxCharacters_ - CharacterCountOf(text()) + CharacterCountOf(selectedText());
  return EndOfWholeGraphemes(insertion, 0, room) == 0;
}

void TextField::keyPressEvent(QKeyEvent* event) {
  QString insertion;
  if (event->matches(QKeySequence::Paste)) {
    insertion = QGuiApplication::clipboard()->text();
  } else if (!event->text().isEmpty() && event->text().front().isPrint() &&
             !event->modifiers().testFlag(Qt::ControlModifier)) {
    insertion = event->text();
  }
  if (!isReadOnly() && NothingFits(insertion)) {
    event->accept();
    return;
  }
  QLineEdit::keyPressEvent(event);
}

void TextField::MakeCutEdit(const CutEdit& cut) {
  const auto start = static_cast<int>(cut.start);
  if (cut.removed > 0) {
    // Removing a selection begins an undo step of its own.
    setSelection(start, static_cast<int>(cut.removed));
  } else {
    // Workaround for Qt 6.4.2: QWidgetLineControl begins an undo step when
    // the caret moves (moveCursor) or a paste begins, and the refused edit
    // took the paste's beginning away with it; this edit may come while the
    // paste is still running (from the input method query its update sends),
    // and would be undone together with the typing before it. A caret moved
    // off and back begins the step. It can go once aCutPasteIsOneUndoableEdit
    // passes without it.
    if (!text().isEmpty()) {
      setCursorPosition(start == 0 ? 1 : 0);
    }
    setCursorPosition(start);
  }
  insert(cut.text);
}

void TextField::mousePressEvent(QMouseEvent* event) {
  pressedInside_ = event->button() == Qt::LeftButton;
  QLineEdit::mousePressEvent(event);
}

void TextField::mouseDoubleClickEvent(QMouseEvent* event) {
  pressedInside_ = event->button() == Qt::LeftButton;
  QLineEdit::mouseDoubleClickEvent(event);
}

void TextField::mouseReleaseEvent(QMouseEvent* event) {
  QLineEdit::mouseReleaseEvent(event);
  const bool clicked = pressedInside_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
  pressedInside_ = false;
  if (clicked) {
    emit Clicked();
  }
}

bool TextField::NothingOfDropFits(const QDropEvent& event) {
  // The edit the drop would make, tried on a copy.
  const QString insertion = event.mimeData()->text();
  const int position = cursorPositionAt(event.position().toPoint());
  QString dropped = text();
  dropped.insert(position, insertion);
  int cursor = position + static_cast<int>(insertion.size());
  const bool refused = validator() != nullptr && !isReadOnly() &&
                       validator()->validate(dropped, cursor) == QValidator::Invalid;
  return refused && !std::exchange(cutEdit_, std::nullopt);
}

void TextField::RefuseDrop(QDropEvent& event) {
  event.ignore();
  // As if the drag had left: no drop caret.
  QDragLeaveEvent leave;
  QLineEdit::dragLeaveEvent(&leave);
}

void TextField::dragMoveEvent(QDragMoveEvent* event) {
  if (NothingOfDropFits(*event)) {
    RefuseDrop(*event);
  } else {
    QLineEdit::dragMoveEvent(event);
  }
}

void TextField::dropEvent(QDropEvent* event) {
  if (NothingOfDropFits(*event)) {
    RefuseDrop(*event);
  } else {
    QLineEdit::dropEvent(event);
  }
}

}  // namespace bankwright
