#pragma once

// The vocabulary of the windows' layout tables: one row per control, as the
// control's property sheet would list it.

#include <optional>
#include <string_view>

#include "ui/controls/twips.h"

namespace bankwright {

enum class ControlKind { OptionButton, CheckBox, Label, TextField, PushButton, Picture, Rectangle };

struct Rgb {
  int red;
  int green;
  int blue;
};

// The text on a background of the design's own, which a theme's text colour,
// chosen for the theme's background, could make unreadable (light on white).
// Disabled, Windows' grey text.
inline constexpr Rgb kTextOnOwnBackground{0, 0, 0};
inline constexpr Rgb kDisabledTextOnOwnBackground{109, 109, 109};

struct FontSpec {
  std::string_view family;  // requested by name; Qt falls back to a face the system has
  double pointSize;
  bool bold;
};

struct ControlRow {
  std::string_view name;
  ControlKind kind;
  std::string_view content{};  // caption, initial text, or the resource path of a picture
  TwipsRect box;
  std::optional<FontSpec> font{};  // none: the window's default font
  std::optional<Rgb> background{};  // none: the platform's colour, or transparent for a label
  // Drawn over another control's background of the design's own (the colon
  // on its address box); its text then is kTextOnOwnBackground too, as is the
  // text of a control with a background.
  bool onDesignedBackground = false;
  bool bordered = false;             // a single-line border round a label or a text field
  std::optional<int> maxCharacters{};
  bool initiallyOn = false;  // an option chosen or a box checked at start
  bool visible = true;
  // For screen readers. A name for a control without a caption, or one that
  // starts with the caption where the caption alone does not tell two
  // controls apart; otherwise the caption is the name. A description of what
  // the control does, or of what a field takes.
  std::string_view accessibleName{};
  std::string_view accessibleDescription{};
};

struct LineRow {
  std::string_view name;
  TwipsPoint from;
  TwipsPoint to;
  std::optional<Rgb> colour;  // none: the window-text colour
  int width;
};

}  // namespace bankwright
