/*
 * Turns actions into lines of text and back, and holds the lookups and event helpers used to carry
 * them out. Action::Line and Action::FromLine share one verb table and one pair of escaping
 * functions, so what SequenceText writes, SequenceFromText can read again. The key and menu tables
 * are built on first use and live until the program ends, which keeps the pointers FindKeyStroke
 * returns valid. PlaceIn and DropText work on live widgets instead of text.
 */
#include "action.h"

#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QStringList>
#include <algorithm>
#include <array>

namespace bankwright::model {
namespace {

// Read in both directions. A kind without a row here would be written with an empty verb and could
// not be read back.
constexpr std::array<std::pair<Action::Kind, const char*>, 8> kVerbs{{
    {Action::Kind::Type, "type"},
    {Action::Kind::Key, "key"},
    {Action::Kind::Paste, "paste"},
    {Action::Kind::Click, "click"},
    {Action::Kind::DoubleClick, "double-click"},
    {Action::Kind::MiddleClick, "middle-click"},
    {Action::Kind::Drop, "drop"},
    {Action::Kind::Menu, "menu"},
}};

// A text on one line: backslash, spaces, line breaks, marks and invisible
// characters as \uXXXX, everything else as it is.
QString Escaped(const QString& text) {
  QString escaped;
  for (const QChar unit : text) {
    if (unit == '\\' || unit == ' ' || unit.category() == QChar::Other_Control || unit.category() == QChar::Separator_Line ||
        unit.category() == QChar::Separator_Paragraph || unit.category() == QChar::Other_Format ||
        unit.isSurrogate() || unit.category() == QChar::Mark_NonSpacing) {
      escaped += QStringLiteral("\\u%1").arg(unit.unicode(), 4, 16, QChar('0'));
    } else {
      escaped += unit;
    }
  }
  return escaped;
}

QString Unescaped(const QString& text) {
  QString plain;
  for (qsizetype index = 0; index < text.size(); ++index) {
    // An escape takes six characters, so a backslash nearer to the end than that is copied as it
    // stands.
    if (text[index] == '\\' && index + 5 < text.size() && text[index + 1] == 'u') {
      plain += QChar(static_cast<char16_t>(text.mid(index + 2, 4).toUShort(nullptr, 16)));
      // Skips five of the six characters; the loop's own step passes the last.
      index += 5;
    } else {
      plain += text[index];
    }
  }
  return plain;
}

}  // namespace

// The runner uses the result of FindKeyStroke without testing it, so a key name the generator
// draws must be listed here. Shift+Tab is Key_Backtab because Qt delivers it as that key.
const std::vector<KeyStroke>& KeyStrokes() {
  static const std::vector<KeyStroke> kKeys{
      {"Backspace", Qt::Key_Backspace, Qt::NoModifier},  {"Delete", Qt::Key_Delete, Qt::NoModifier},
      {"Home", Qt::Key_Home, Qt::NoModifier},            {"End", Qt::Key_End, Qt::NoModifier},
      {"Left", Qt::Key_Left, Qt::NoModifier},            {"Right", Qt::Key_Right, Qt::NoModifier},
      {"Up", Qt::Key_Up, Qt::NoModifier},                {"Down", Qt::Key_Down, Qt::NoModifier},
      {"Shift+Left", Qt::Key_Left, Qt::ShiftModifier},   {"Shift+Right", Qt::Key_Right, Qt::ShiftModifier},
      {"Ctrl+A", Qt::Key_A, Qt::ControlModifier},        {"Ctrl+Z", Qt::Key_Z, Qt::ControlModifier},
      {"Ctrl+Y", Qt::Key_Y, Qt::ControlModifier},
      {"Ctrl+Shift+Z", Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier},
      {"Ctrl+X", Qt::Key_X, Qt::ControlModifier},        {"Ctrl+C", Qt::Key_C, Qt::ControlModifier},
      {"Ctrl+V", Qt::Key_V, Qt::ControlModifier},        {"Shift+Insert", Qt::Key_Insert, Qt::ShiftModifier},
      {"Tab", Qt::Key_Tab, Qt::NoModifier},              {"Shift+Tab", Qt::Key_Backtab, Qt::ShiftModifier},
      {"Space", Qt::Key_Space, Qt::NoModifier},          {"Return", Qt::Key_Return, Qt::NoModifier},
      {"Escape", Qt::Key_Escape, Qt::NoModifier},
  };
  return kKeys;
}

// The names hold no spaces, since a menu line is split at them: hence "SelectAll" for "Select
// All".
const std::vector<MenuEntry>& MenuEntries() {
  static const std::vector<MenuEntry> kEntries{
      {"Undo", "Undo"},    {"Redo", "Redo"},     {"Cut", "Cut"},
      {"Copy", "Copy"},    {"Paste", "Paste"},   {"Delete", "Delete"},
      {"SelectAll", "Select All"},
  };
  return kEntries;
}

// Goes from the name to the shown text, then looks for that text in the menu. The action found may
// be disabled, which the caller has to check.
QAction* MenuAction(const QMenu& menu, const QString& name) {
  for (const MenuEntry& entry : MenuEntries()) {
    if (name != QLatin1String(entry.name)) {
      continue;
    }
    for (QAction* action : menu.actions()) {
      // "&Undo\tCtrl+Z" is the entry "Undo".
      if (action->text().section('\t', 0, 0).remove('&') == QLatin1String(entry.text)) {
        return action;
      }
    }
  }
  return nullptr;
}

const KeyStroke* FindKeyStroke(const QString& name) {
  for (const KeyStroke& stroke : KeyStrokes()) {
    if (name == QLatin1String(stroke.name)) {
      return &stroke;
    }
  }
  return nullptr;
}

QString Action::Line() const {
  QString verb;
  for (const auto& [verbKind, word] : kVerbs) {
    if (verbKind == kind) {
      verb = QLatin1String(word);
    }
  }
  switch (kind) {
    case Kind::Type:
    case Kind::Paste:
      return verb + ' ' + Escaped(argument);
    case Kind::Key:
      return verb + ' ' + argument;
    case Kind::Click:
    case Kind::DoubleClick:
    case Kind::MiddleClick:
      // Only a click on a name beginning with "Text" writes its place. For other controls it is
      // dropped, and reads back as the default 500.
      return argument.startsWith(QLatin1String("Text")) ? QStringLiteral("%1 %2 at %3").arg(verb, argument).arg(at)
                                                         : verb + ' ' + argument;
    case Kind::Drop:
      return QStringLiteral("%1 %2 on %3 at %4").arg(verb, Escaped(argument), control).arg(at);
    case Kind::Menu:
      return QStringLiteral("%1 %2 on %3 at %4").arg(verb, argument, control).arg(at);
  }
  return verb;
}

// Gives nothing for an unknown verb, an unknown key, or a drop or menu line of the wrong shape.
std::optional<Action> Action::FromLine(const QString& line) {
  const qsizetype space = line.indexOf(' ');
  // Without a space the index is -1, for which left() returns the whole line: "paste" alone is a
  // paste of empty text.
  const QString verb = line.left(space);
  const QString rest = space < 0 ? QString() : line.mid(space + 1);
  for (const auto& [kind, word] : kVerbs) {
    if (verb != QLatin1String(word)) {
      continue;
    }
    Action action{kind, rest};
    if (kind == Kind::Type || kind == Kind::Paste) {
      action.argument = Unescaped(rest);
    } else if (kind == Kind::Key && FindKeyStroke(rest) == nullptr) {
      return std::nullopt;
    } else if (kind == Kind::Click || kind == Kind::DoubleClick || kind == Kind::MiddleClick) {
      const QStringList words = rest.split(' ');
      action.argument = words.front();
      // "click Text2 at 300" sets the place to 300; "click Command1" is one word and keeps 500.
      if (words.size() == 3 && words[1] == QLatin1String("at")) {
        action.at = words[2].toInt();
      }
    } else if (kind == Kind::Drop || kind == Kind::Menu) {
      // What, "on", the field, "at", the place.
      const QStringList words = rest.split(' ');
      // split() keeps empty parts, so a drop of empty text, with two spaces after the verb, still
      // has five words.
      if (words.size() != 5 || words[1] != QLatin1String("on") || words[3] != QLatin1String("at")) {
        return std::nullopt;
      }
      action.argument = kind == Kind::Drop ? Unescaped(words[0]) : words[0];
      action.control = words[2];
      action.at = words[4].toInt();
    }
    return action;
  }
  return std::nullopt;
}

// In a field 200 wide, 500 gives x = 100, and 1000 gives 200, which is clamped to 199, the last
// pixel inside. The field must be at least one pixel wide, or the clamp's bounds cross.
QPoint PlaceIn(const QWidget& field, int at) {
  return {std::clamp(at * field.width() / 1000, 0, field.width() - 1), field.height() / 2};
}

// sendEvent returns only after the field has handled the event, so the events and their data can
// live on the stack.
void DropText(QWidget& field, const QString& text, QPoint point) {
  QMimeData data;
  data.setText(text);
  QDragEnterEvent enter(point, Qt::CopyAction, &data, Qt::LeftButton, {});
  QCoreApplication::sendEvent(&field, &enter);
  QDragMoveEvent move(point, Qt::CopyAction, &data, Qt::LeftButton, {});
  QCoreApplication::sendEvent(&field, &move);
  // The field's answer to the move decides: refused, the drag ends with a leave and no drop is
  // sent.
  if (!move.isAccepted()) {
    QDragLeaveEvent leave;
    QCoreApplication::sendEvent(&field, &leave);
    return;
  }
  QDropEvent drop(point, Qt::CopyAction, &data, Qt::LeftButton, {});
  QCoreApplication::sendEvent(&field, &drop);
}

QString SequenceText(const Sequence& actions) {
  QString text;
  for (const Action& action : actions) {
    text += action.Line() + '\n';
  }
  return text;
}

// One line that is no action rejects the whole text, so a case is not replayed with a step left
// out.
std::optional<Sequence> SequenceFromText(const QString& text) {
  Sequence actions;
  for (const QString& line : text.split('\n')) {
    // The last line break leaves an empty piece after it, and a saved failure begins with a #
    // line.
    if (line.isEmpty() || line.startsWith('#')) {
      continue;
    }
    const std::optional<Action> action = Action::FromLine(line);
    if (!action) {
      return std::nullopt;
    }
    actions.push_back(*action);
  }
  return actions;
}

}  // namespace bankwright::model
