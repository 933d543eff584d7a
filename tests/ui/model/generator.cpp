/*
 * Draws the next action at random, fitted to what the model says is open and focused. An open box
 * is served first, then an open About; otherwise a single draw from 0 to 99 runs down a ladder of
 * thresholds. Every draw uses the one engine that the seed started, so the same seed and the same
 * model states repeat the same actions with the same standard library. Changing a list, a weight
 * or the order of draws changes what a seed produces.
 */
#include "generator.h"

#include <QStringList>
#include <utility>
#include <vector>

namespace bankwright::model {
namespace {

// What a person might type, by how often: hex digits in both cases most,
// then other ASCII, digits of other scripts, emoji and clusters of several
// code points, and combining marks alone and on a letter.
const std::vector<std::pair<int, QStringList>> kCharacters{
    {30, {"0", "1", "2", "5", "8", "9"}},
    {12, {"a", "c", "f", "A", "C", "F"}},
    {6, {"g", "Z", " ", "$", ":", "-"}},
    {3, {QStringLiteral("\uFF11"), QStringLiteral("\uFF21"), QStringLiteral("\u0663")}},
    {2, {QStringLiteral("\U0001F600"), QStringLiteral("\U0001F1E9\U0001F1EA"),
         QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467")}},
    {2, {QStringLiteral("\u0301"), QStringLiteral("e\u0301"), QStringLiteral("0\u0308")}},
};

const QStringList kFields{"Text1", "Text2", "Text3", "Text4"};
// These names must all be in KeyStrokes(), where the runner looks them up.
const QStringList kEditKeys{"Backspace", "Delete",  "Home",   "End",    "Left",   "Right",        "Shift+Left",
                            "Shift+Right", "Ctrl+A", "Ctrl+Z", "Ctrl+Y", "Ctrl+Shift+Z", "Ctrl+X", "Ctrl+C",
                            "Ctrl+V",      "Shift+Insert"};
// A name listed twice is drawn twice as often: Command1 has two chances in six. Next() draws the
// index from 0 to 5, so a change of length must be made there too.
const QStringList kButtons{"Command1", "Command1", "Command2", "Command2", "Command3", "Command4"};
const QStringList kOtherControls{"Option2", "Option3", "Option4", "Check1"};
// Undo and redo the most, as the keys' are.
const QStringList kMenuEntries{"Undo", "Undo", "Redo", "Redo", "Paste", "Paste", "Cut", "Copy", "Delete", "SelectAll"};

}  // namespace

QString Generator::Character() {
  int total = 0;
  for (const auto& [weight, characters] : kCharacters) {
    total += weight;
  }
  int pick = Between(0, total - 1);
  for (const auto& [weight, characters] : kCharacters) {
    // The weights add up to 55. A pick of 44 passes the first two groups, 44 - 30 - 12 = 2, and
    // falls in the third, whose weight is 6.
    if (pick < weight) {
      return characters[Between(0, static_cast<int>(characters.size()) - 1)];
    }
    pick -= weight;
  }
  // Not reached, since the pick starts below the total and some group takes it.
  return {};
}

// The length counts draws, not UTF-16 units, and may be 0, which gives empty text.
QString Generator::Text(int longest) {
  QString text;
  for (int count = Between(0, longest); count > 0; --count) {
    text += Character();
  }
  return text;
}

Action Generator::Next(const WindowModel& model) {
  if (model.Box()) {
    switch (Between(0, 6)) {
      case 0: return Key("Return");
      case 1: return Key("Escape");
      case 2: return Key("Space");
      case 3: return {Action::Kind::Click, QStringLiteral("Box.OK")};
      case 4: return {Action::Kind::Click, QStringLiteral("Box.close")};
      case 5: return Key("Tab");
      default: return {Action::Kind::Type, Character()};
    }
  }
  if (model.AboutOpen()) {
    switch (Between(0, 5)) {
      case 0:
      case 1: return {Action::Kind::Click, QStringLiteral("About.Command1")};
      case 2: return Key("Return");
      case 3: return Key("Space");
      case 4: return Key("Tab");
      // One action in six clicks a button of the main window, which the runner expects to be
      // disabled while About is open.
      default: return {Action::Kind::Click, kButtons[Between(0, 5)]};
    }
  }
  const bool inField = FieldIndex(model.Focus()) >= 0;
  // With a field focused, 35 in 100 type, 20 press an editing key, 7 paste and 13 use the mouse on
  // a field. Without one, the first three steps are passed over and the mouse takes all 75.
  const int kind = Between(0, 99);
  if (inField && kind < 35) {
    return {Action::Kind::Type, Character()};
  }
  if (inField && kind < 55) {
    // The temporary behind qPrintable lasts until the end of the statement, and Key() has copied
    // the name by then.
    return Key(qPrintable(kEditKeys[Between(0, static_cast<int>(kEditKeys.size()) - 1)]));
  }
  if (inField && kind < 62) {
    // Now and then longer than any field.
    return {Action::Kind::Paste, Text(Between(0, 9) == 0 ? 12 : 6)};
  }
  if (kind < 75) {
    // Mostly the field with the focus, when one has it.
    const QString field = inField && Between(0, 2) > 0 ? model.Focus() : kFields[Between(0, 3)];
    const int at = Between(0, 1000);
    // Of twelve chances, six are plain clicks, two double clicks, two menus, and one each a middle
    // click and a drop.
    switch (Between(0, 11)) {
      case 0:
      case 1: return {Action::Kind::DoubleClick, field, at};
      case 2: return {Action::Kind::MiddleClick, field, at};
      case 3: return {Action::Kind::Drop, Text(Between(0, 9) == 0 ? 12 : 6), at, field};
      case 4:
      case 5:
        return {Action::Kind::Menu, kMenuEntries[Between(0, static_cast<int>(kMenuEntries.size()) - 1)], at, field};
      default: return {Action::Kind::Click, field, at};
    }
  }
  if (kind < 82) {
    return {Action::Kind::Click, kButtons[Between(0, 5)]};
  }
  if (kind < 86) {
    return {Action::Kind::Click, kOtherControls[Between(0, 3)]};
  }
  if (kind < 92) {
    return Key(Between(0, 2) == 0 ? "Shift+Tab" : "Tab");
  }
  // In a field these draws go on to the arrows below instead.
  if (!inField && kind < 96) {
    return Key(Between(0, 1) == 0 ? "Space" : "Return");
  }
  constexpr std::array kArrows{"Up", "Down", "Left", "Right"};
  return Key(kArrows.at(static_cast<std::size_t>(Between(0, 3))));
}

}  // namespace bankwright::model
