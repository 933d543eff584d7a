#pragma once

// What a user does to the windows, one action at a time, in the words of a
// saved case: "type 1F", "key Ctrl+Z", "paste ABCDEF", "click Text2 at 300",
// "double-click Text1 at 0", "click Command1", "middle-click Text3 at 40",
// "drop 12 on Text2 at 700", "menu Paste on Text1 at 500" (a right click,
// then the entry of the field's context menu). Keys go to whatever has the
// focus, clicks, drops and menus to the control named.

#include <QAction>
#include <QMenu>
#include <QPoint>
#include <QString>
#include <QWidget>
#include <Qt>
#include <optional>
#include <vector>

namespace bankwright::model {

struct Action {
  enum class Kind { Type, Key, Paste, Click, DoubleClick, MiddleClick, Drop, Menu };
  Kind kind;
  // The text typed, pasted or dropped, a key's name, the control clicked, or
  // the menu entry chosen.
  QString argument;
  int at = 500;     // where a click or drop lands across a field, in thousandths of its width
  QString control{};  // the field dropped on, or whose menu it is

  [[nodiscard]] QString Line() const;
  [[nodiscard]] static std::optional<Action> FromLine(const QString& line);
};

using Sequence = std::vector<Action>;

// The entries of a field's context menu, by the name a saved case gives
// them, with the text QLineEdit shows for each.
struct MenuEntry {
  const char* name;
  const char* text;
};
[[nodiscard]] const std::vector<MenuEntry>& MenuEntries();
// The menu's action for the entry named, or none.
[[nodiscard]] QAction* MenuAction(const QMenu& menu, const QString& name);

struct KeyStroke {
  const char* name;
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
};

// Every key an action may press, by the name a saved case gives it.
[[nodiscard]] const std::vector<KeyStroke>& KeyStrokes();
[[nodiscard]] const KeyStroke* FindKeyStroke(const QString& name);

// Where an action "at" a place lands in a field: across it at that many
// thousandths of its width, half way down.
[[nodiscard]] QPoint PlaceIn(const QWidget& field, int at);

// What a drag from another program does over the field, ending in a drop
// where the field takes it and leaving where it does not.
void DropText(QWidget& field, const QString& text, QPoint point);

[[nodiscard]] QString SequenceText(const Sequence& actions);
[[nodiscard]] std::optional<Sequence> SequenceFromText(const QString& text);

}  // namespace bankwright::model
