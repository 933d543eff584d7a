#pragma once

// What a user does to the windows, one action at a time, in the words of a
// saved case: "type 1F", "key Ctrl+Z", "paste ABCDEF", "click Text2 at 300",
// "double-click Text1 at 0", "click Command1". Keys go to whatever has the
// focus, clicks to the control named.

#include <QString>
#include <Qt>
#include <optional>
#include <vector>

namespace bankwright::model {

struct Action {
  enum class Kind { Type, Key, Paste, Click, DoubleClick };
  Kind kind;
  QString argument;  // the text typed or pasted, a key's name, a control's name
  int at = 500;      // where a click lands across a field, in thousandths of its width

  [[nodiscard]] QString Line() const;
  [[nodiscard]] static std::optional<Action> FromLine(const QString& line);
};

using Sequence = std::vector<Action>;

struct KeyStroke {
  const char* name;
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
};

// Every key an action may press, by the name a saved case gives it.
[[nodiscard]] const std::vector<KeyStroke>& KeyStrokes();
[[nodiscard]] const KeyStroke* FindKeyStroke(const QString& name);

[[nodiscard]] QString SequenceText(const Sequence& actions);
[[nodiscard]] std::optional<Sequence> SequenceFromText(const QString& text);

}  // namespace bankwright::model
