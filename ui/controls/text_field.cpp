#include "ui/controls/text_field.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QTextBoundaryFinder>
#include <QValidator>
#include <algorithm>
#include <functional>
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

// Every edit of a line edit passes its validator, whatever made it: a key, a
// paste, a drop or an input method. QLineEdit::setMaxLength would count UTF-16
// units and could keep half an emoji; the field judges each edit itself.
class EditJudge final : public QValidator {
 public:
  using Judgement = std::function<State(const QString&)>;
  EditJudge(Judgement judge, QObject* parent) : QValidator(parent), judge_(std::move(judge)) {}

  State validate(QString& input, int& /*cursor*/) const override { return judge_(input); }

 private:
  Judgement judge_;
};

}  // namespace

TextField::TextField(QWidget* parent) : QLineEdit(parent) {
  connect(this, &QLineEdit::textChanged, this, [this](const QString& text) { committedText_ = text; });
}

void TextField::LimitCharacters(int maxCharacters) {
  maxCharacters_ = maxCharacters;
  setValidator(new EditJudge([this](const QString& input) { return JudgeEdit(input); }, this));
}

qsizetype TextField::CharacterCount() const { return CharacterCountOf(text()); }

// An edit that does not fit takes one path, whatever made it:
// 1. Before the event, the place the edit will take is noted: the selection
//    it replaces, or the caret it inserts at.
// 2. QLineEdit makes the edit and asks the validator, JudgeEdit, which
//    refuses an edit over the limit, so that the undo history stays as it
//    was, and keeps the part of the insertion that fits.
// 3. Once QLineEdit has done with the event, that part is made as an edit of
//    its own (MakeCutEdit), after the caret is put right (KeepCaretInText),
//    since a cut edit at a caret past the text would go past the limit.
// Keys and the context menu's Paste cut what they insert before QLineEdit
// sees it, and drops drop the part that fits, so most edits arrive whole;
// what still takes this path is an input method's text and a middle-click
// paste of the selection.
bool TextField::event(QEvent* event) {
  editPlace_ = hasSelectedText() ? EditPlace{selectionStart(), selectedText().size()}
                                 : EditPlace{cursorPosition(), 0};
  const bool handled = QLineEdit::event(event);
  KeepCaretInText();
  if (std::optional<CutEdit> cut = std::exchange(cutEdit_, std::nullopt)) {
    MakeCutEdit(*cut);
  }
  return handled;
}

QValidator::State TextField::JudgeEdit(const QString& input) {
  if (CharacterCountOf(input) <= maxCharacters_) {
    return QValidator::Acceptable;
  }
  // The edit replaced `removed` units at `start` of the committed text with
  // what now stands there; anything else is none of the user's insertions,
  // and nothing of it is made.
  cutEdit_.reset();
  const QStringView text(input);
  const QStringView committed(committedText_);
  const auto [start, removed] = editPlace_;
  const qsizetype inserted = text.size() - (committed.size() - removed);
  if (start < 0 || removed < 0 || start + removed > committed.size() || inserted <= 0 ||
      text.first(start) != committed.first(start) ||
      text.sliced(start + inserted) != committed.sliced(start + removed)) {
    return QValidator::Invalid;
  }
  const QStringView insertion = text.sliced(start, inserted);
  // Where nothing of the insertion fits, nothing changes: not even the
  // selection it would have replaced goes.
  const qsizetype room = RoomBeside(committed, committed.sliced(start, removed));
  if (const qsizetype end = EndOfWholeGraphemes(insertion, 0, room); end > 0) {
    cutEdit_ = CutEdit{start, removed, insertion.first(end).toString()};
  }
  return QValidator::Invalid;
}

qsizetype TextField::RoomBeside(QStringView text, QStringView replaced) const {
  return maxCharacters_ - CharacterCountOf(text) + CharacterCountOf(replaced);
}

std::optional<QString> TextField::CutToFit(const QString& insertion, bool replacesSelection) const {
  if (maxCharacters_ < 0 || isReadOnly()) {
    return std::nullopt;
  }
  const QString selection = replacesSelection ? selectedText() : QString();
  const qsizetype end = EndOfWholeGraphemes(insertion, 0, RoomBeside(text(), selection));
  if (end == insertion.size()) {
    return std::nullopt;
  }
  return insertion.first(end);
}

void TextField::KeepCaretInText() {
  // Workaround for Qt 6.4.2: a redo can leave the caret past the end of the
  // text, where an insertion pads the gap with blanks or the cut edit goes
  // past the limit; the caret is put back at the end of it. It can go once
  // the model test's case an-edit-after-redo-adds-no-blank passes without it.
  if (cursorPosition() > text().size()) {
    setCursorPosition(static_cast<int>(text().size()));
  }
  // Workaround for Qt 6.4.2: the redo of a deleted selection leaves a
  // selection of a length but no start, which the next insertion removes
  // from inside a character, half an emoji included; it is dropped. It can
  // go once the model test's case a-redo-of-a-deleted-selection-splits-no-
  // character passes without it.
  if (selectionLength() > 0 && selectionStart() < 0) {
    setCursorPosition(cursorPosition());
  }
}

void TextField::TakeBackOverLimit(bool undone) {
  // Workaround for Qt 6.4.2: after a redo of a typed-over selection,
  // QWidgetLineControl's undo can replay to a text longer than any the
  // field held. Such a step is taken back. It can go once the model test's
  // case an-edit-after-redo-stays-within-the-limit passes without it.
  if (maxCharacters_ >= 0 && CharacterCount() > maxCharacters_) {
    undone ? redo() : undo();
  }
}

bool TextField::PasteWhatFits() {
  const std::optional<QString> cut = CutToFit(QGuiApplication::clipboard()->text());
  if (!cut) {
    return false;
  }
  if (!cut->isEmpty()) {
    // A paste is an undo step of its own, as QLineEdit makes it; the
    // selection it replaces is left as the user made it, which way round
    // included, for an undo to give back.
    BeginUndoStep();
    insert(*cut);
    BeginUndoStep();
  }
  return true;  // a paste that nothing of fits changes nothing, the undo history neither
}

void TextField::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Undo) || event->matches(QKeySequence::Redo)) {
    QLineEdit::keyPressEvent(event);
    TakeBackOverLimit(event->matches(QKeySequence::Undo));
    return;
  }
  if (event->matches(QKeySequence::Paste)) {
    if (PasteWhatFits()) {
      event->accept();
    } else {
      QLineEdit::keyPressEvent(event);
    }
    return;
  }
  // What the key would type, if printable, judged by code point (an emoji's
  // first UTF-16 unit is not).
  QString insertion;
  if (!event->text().isEmpty() && QChar::isPrint(event->text().toUcs4().front()) &&
      !event->modifiers().testFlag(Qt::ControlModifier)) {
    insertion = event->text();
  }
  const std::optional<QString> cut = CutToFit(insertion);
  if (!cut) {
    QLineEdit::keyPressEvent(event);
    return;
  }
  event->accept();
  if (!cut->isEmpty()) {
    insert(*cut);  // with the typing before it, as typed text is
  }
}

TextField::MenuEntry TextField::EntryOf(QAction& entry) {
  // Qt 6.8 names the entries; Qt 6.4 names them only by their translated
  // texts, but connects each to its slot by name.
  const auto is = [this, &entry](const char* name, const char* slot) {
    return entry.objectName() == QLatin1String(name) || disconnect(&entry, SIGNAL(triggered()), this, slot);
  };
  if (is("edit-paste", SLOT(paste()))) {
    return MenuEntry::Paste;
  }
  if (is("edit-undo", SLOT(undo()))) {
    return MenuEntry::Undo;
  }
  if (is("edit-redo", SLOT(redo()))) {
    return MenuEntry::Redo;
  }
  return MenuEntry::Other;
}

void TextField::contextMenuEvent(QContextMenuEvent* event) {
  QMenu* menu = createStandardContextMenu();
  // The menu's Undo, Redo and Paste do what their keys do.
  for (QAction* entry : menu->actions()) {
    const MenuEntry kind = EntryOf(*entry);
    if (kind == MenuEntry::Other) {
      continue;
    }
    disconnect(entry, &QAction::triggered, nullptr, nullptr);
    connect(entry, &QAction::triggered, this, [this, kind] {
      if (kind == MenuEntry::Paste) {
        if (!PasteWhatFits()) {
          paste();
        }
        return;
      }
      const bool undoes = kind == MenuEntry::Undo;
      undoes ? undo() : redo();
      KeepCaretInText();
      TakeBackOverLimit(undoes);
    });
  }
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(event->globalPos());
}

void TextField::BeginUndoStep() {
  // QWidgetLineControl begins an undo step with the next edit once the caret
  // has moved, or once the field was cleared: moved off and back, the caret
  // stays where it was, and clearing an empty field changes nothing.
  if (hasSelectedText()) {
    return;  // replacing the selection begins one anyway
  }
  if (text().isEmpty()) {
    clear();
    return;
  }
  const int caret = cursorPosition();
  setCursorPosition(caret == 0 ? 1 : 0);
  setCursorPosition(caret);
}

void TextField::MakeCutEdit(const CutEdit& cut) {
  const auto start = static_cast<int>(cut.start);
  if (cut.removed > 0) {
    // Removing a selection begins an undo step of its own.
    setSelection(start, static_cast<int>(cut.removed));
  } else {
    // Workaround for Qt 6.4.2: QWidgetLineControl begins an undo step when
    // the caret moves (moveCursor) or a paste begins, and a refused edit
    // took the paste's beginning away with it; this edit may come while the
    // paste is still running (from the input method query its update sends),
    // and would be undone together with the typing before it. It can go once
    // aCutPasteIsOneUndoableEdit passes without it.
    setCursorPosition(start);
    BeginUndoStep();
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

void TextField::RefuseDrop(QDropEvent& event) {
  event.ignore();
  // As if the drag had left: no drop caret.
  QDragLeaveEvent leave;
  QLineEdit::dragLeaveEvent(&leave);
}

bool TextField::NothingOfDropFits(const QDropEvent& event) const {
  const std::optional<QString> cut = CutToFit(event.mimeData()->text(), false);
  return cut && cut->isEmpty();
}

// QLineEdit's drag enter moves the caret as a drag move does, but not
// through dragMoveEvent.
void TextField::dragEnterEvent(QDragEnterEvent* event) {
  if (NothingOfDropFits(*event)) {
    RefuseDrop(*event);
  } else {
    QLineEdit::dragEnterEvent(event);
  }
}

void TextField::dragMoveEvent(QDragMoveEvent* event) {
  if (NothingOfDropFits(*event)) {
    RefuseDrop(*event);
  } else {
    QLineEdit::dragMoveEvent(event);
  }
}

void TextField::dropEvent(QDropEvent* event) {
  const std::optional<QString> cut = CutToFit(event->mimeData()->text(), false);
  if (!cut) {
    QLineEdit::dropEvent(event);
    return;
  }
  if (cut->isEmpty()) {
    RefuseDrop(*event);
    return;
  }
  // The drop of the part that fits, made as QLineEdit makes any drop.
  QMimeData fitting;
  fitting.setText(*cut);
  QDropEvent cutDrop(event->position(), event->possibleActions(), &fitting, event->buttons(), event->modifiers(),
                     event->type());
  QLineEdit::dropEvent(&cutDrop);
  event->setDropAction(cutDrop.dropAction());
  event->setAccepted(cutDrop.isAccepted());
}

}  // namespace bankwright
