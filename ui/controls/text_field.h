#pragma once

#include <QLineEdit>
#include <QValidator>
#include <optional>

class QAction;

namespace bankwright {

// A single-line field that reports a mouse click (press and release inside
// it) apart from focus changes, and whose length limit counts characters.
class TextField final : public QLineEdit {
  Q_OBJECT

 public:
  explicit TextField(QWidget* parent);

  // Typing, pasting and dropping stop at this many characters. An insertion
  // that does not fit is cut where a character as the user sees it ends (a
  // flag, a letter with its accents, a family emoji are one each), even if
  // that leaves fewer than the limit; the cut insertion is one edit, undone
  // and redone like any other.
  void LimitCharacters(int maxCharacters);

  // Characters are code points: a surrogate pair counts once.
  [[nodiscard]] qsizetype CharacterCount() const;

 signals:
  void Clicked();

 protected:
  bool event(QEvent* event) override;
  // A key that would type or paste more than fits makes the part that fits
  // itself, or nothing, before QLineEdit makes the whole edit: an edit that
  // QLineEdit made and took back would throw the redo history away and join
  // undo steps.
  void keyPressEvent(QKeyEvent* event) override;
  // The menu's entries that edit do what their keys do.
  void contextMenuEvent(QContextMenuEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  // The second press of a double click, which Qt reports in place of a press.
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  // A drop that nothing of fits is refused, and the drag source learns that;
  // no drop caret is drawn, nor left behind. A drop that does not fit drops
  // the part that does.
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  // An edit that was too long, refused so that the undo history stays, and
  // to be made again cut to the limit: its text replaces `removed` code units
  // from `start`.
  struct CutEdit {
    qsizetype start = 0;
    qsizetype removed = 0;
    QString text;
  };

  // Where the edit being made began: `removed` code units from `start`.
  struct EditPlace {
    qsizetype start = 0;
    qsizetype removed = 0;
  };

  // The validator's judgement of the text an edit made: acceptable, or
  // refused, with the part that fits kept as the cut edit to make.
  [[nodiscard]] QValidator::State JudgeEdit(const QString& input);
  // How many characters fit in the text in place of `replaced`.
  [[nodiscard]] qsizetype RoomBeside(QStringView text, QStringView replaced) const;
  // Makes the part of a refused edit that fits, as an undo step of its own.
  void MakeCutEdit(const CutEdit& cut);
  // The whole graphemes of the insertion that fit, in place of the selection
  // or (a drop) beside it, where not all of it does.
  [[nodiscard]] std::optional<QString> CutToFit(const QString& insertion, bool replacesSelection = true) const;
  enum class MenuEntry { Other, Undo, Redo, Paste };
  // Which of the context menu's entries that edit this is.
  [[nodiscard]] MenuEntry EntryOf(QAction& entry);
  void BeginUndoStep();
  // Pastes the part of the clipboard that fits, or nothing if none does;
  // false where all of it fits, for QLineEdit to paste as it does.
  bool PasteWhatFits();
  void KeepCaretInText();
  void TakeBackOverLimit(bool undone);
  [[nodiscard]] bool NothingOfDropFits(const QDropEvent& event) const;
  void RefuseDrop(QDropEvent& event);

  int maxCharacters_ = -1;  // none
  QString committedText_;  // the text before the edit being validated
  EditPlace editPlace_;
  std::optional<CutEdit> cutEdit_;
  bool pressedInside_ = false;
};

}  // namespace bankwright
