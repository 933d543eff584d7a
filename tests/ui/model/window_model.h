#pragma once

// What the two windows must do, written from their rules: the field
// navigation, Clear, the conversions and their error box, the options and
// the check box, the tab order, About, and the limit of each field: what is
// typed or pasted is cut to the whole graphemes that fit, and refused when
// none does. What the rules leave open, the editing of a field's text, is
// what a plain QLineEdit does: each field has such a twin here, given the
// same keys, clicks and (cut) pastes, and the same focus changes.

#include <QLineEdit>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "action.h"

namespace bankwright::model {

struct ExpectedBox {
  QString title;
  QString text;
  QString focusAfter;  // the field that ShowInputError names
};

class WindowModel {
 public:
  // Twins of the main window's fields, of the same size, font and margins,
  // so that a click at one place puts the caret at the same character.
  explicit WindowModel(const QWidget& mainWindow);

  void Apply(const Action& action);

  // The control with the focus: a main window control's name, "About." and
  // the About window's control's name, or "Box.OK".
  [[nodiscard]] const QString& Focus() const { return focus_; }
  [[nodiscard]] QStringList Texts() const;
  [[nodiscard]] const QString& ChosenOption() const { return option_; }
  [[nodiscard]] bool HeaderChecked() const { return header_; }
  [[nodiscard]] bool AboutOpen() const { return aboutOpen_; }
  [[nodiscard]] const std::optional<ExpectedBox>& Box() const { return box_; }
  [[nodiscard]] static int Limit(int field);

 private:
  void PressKey(const KeyStroke& stroke);
  void ClickControl(const QString& name);
  void ClickField(int field, int at, bool twice);
  void MiddleClickField(int field, int at);
  void DropOn(int field, const QString& text, int at);
  void ChooseFromMenu(int field, const QString& entry);
  // Qt's undo can replay to a text longer than the field ever held; such a
  // step does not count.
  void TakeBackOverLimit(int field, bool undone);
  // The whole graphemes of an insertion that fit: in place of the selection,
  // or (a drop) beside it.
  [[nodiscard]] QString Fitting(int field, const QString& inserted, bool replacesSelection = true) const;
  void Paste(int field, const std::function<void(QLineEdit&)>& paste);
  void EditField(int field, const std::function<void(QLineEdit&)>& edit);
  void MoveFocus(const QString& to, Qt::FocusReason reason);
  void Tab(bool forward, Qt::FocusReason reason);
  void Activate(const QString& button);
  void Convert(bool romToSnes);
  void WriteField(int field, const QString& text);
  void AfterChange(int field);
  void CloseBox();
  void ChooseOption(const QString& option);

  QWidget twinWindow_;
  std::array<QLineEdit*, 5> twins_{};
  QString focus_ = QStringLiteral("Option2");
  QString option_ = QStringLiteral("Option2");
  bool header_ = true;
  bool aboutOpen_ = false;
  std::optional<ExpectedBox> box_;
  bool changed_ = false;  // whether the twin being edited reported a change
  QString focusUnderBox_;  // the main window's focus while the box is open
};

// The field a control name names, 0 to 4, or -1.
[[nodiscard]] int FieldIndex(const QString& name);

}  // namespace bankwright::model
