/*
 * Holds the main window's geometry, texts, fonts and colours as compile-time tables. Form1's
 * constructor passes them to CreateLines and CreateControls, then looks the controls up by name,
 * so a row's name is a key that must change together with its lookup. Boxes are left, top, width
 * and height. At 96 dots per inch 15 twips make a pixel, so the client area of 4845 by 4935 twips
 * is 323 by 329 pixels. The upper arrows lead from the ROM box through Command1 to the SNES box,
 * the lower ones back through Command2.
 */
#pragma once

// The main window as drawn, in twips from the top-left corner of its client
// area.

#include <array>

#include "convert/conversion.h"
#include "ui/controls/control_table.h"

namespace bankwright::form1 {

// Form1's constructor makes this the window title. The form1 namespace keeps it apart from the
// About window's constant of the same name, as it does for kButtonFont and kControls.
inline constexpr std::string_view kTitle = "Bankwright";

// The client area, placed on the screen; the window is not centred.
inline constexpr TwipsRect kClientArea{885, 1455, 4845, 4935};

// What screen readers call the two addresses, each a bank and a word.
inline constexpr std::string_view kRomOffsetName = "ROM file offset";
// Goes to DescribeWholeAddress together with Text3 and Text4, as kRomOffsetName does with Text1
// and Text2. The accessible names of those fields in kControls begin with the same words, so a
// change of wording here belongs there too.
inline constexpr std::string_view kSnesAddressName = "SNES address";

using bankwright::kBankCharacters;
using bankwright::kWordCharacters;

// Shared by the four push buttons and the heading Label1; rows without a font keep the default of
// ControlRow. The boxes are fixed and do not grow with the text, so a larger size has to be
// checked against the narrowest button, Command3, which is 975 twips or 65 pixels wide at 96 dots
// per inch.
inline constexpr FontSpec kButtonFont{"MS Sans Serif", 9.75, true};
// The address boxes: the "$" labels, the fields on them and the colon.
inline constexpr Rgb kWhite{255, 255, 255};

// The option that chooses each map.
struct MapOption {
  // Cast to int, this becomes the option's id in the button group. ChosenMap casts a MapKind the
  // same way to find the button again, so no two rows may share a map.
  MapKind map;
  // Must be the name of an OptionButton row in kControls, because Form1 fetches the control by
  // this name as a QRadioButton before giving it its id.
  std::string_view option;
};
// ChosenMap asks the group for the buttons of HiRom and LoRom80 and uses the result without a null
// check. QButtonGroup returns null for an id it does not know, so both maps need a row here. The
// order of the rows does not matter: ids come from the map, and ChosenMap fixes its own order of
// tests. LoRom00 is its fallback and also belongs to Option2, the option that starts switched on.
inline constexpr std::array kMapOptions{
    MapOption{MapKind::LoRom00, "Option2"},
    MapOption{MapKind::LoRom80, "Option3"},
    MapOption{MapKind::HiRom, "Option4"},
};

// In tab order; labels and Shape1 never take the focus. A control's accessible
// name is its caption unless given: a speech-input user says what is on the
// screen.
inline constexpr std::array kControls{
    ControlRow{.name = "Option2", .kind = ControlKind::OptionButton,
               .content = "Lo-Rom (00:8000-3F:FFFF, A0:8000-BF:FFFF)", .box = {600, 600, 1815, 615},
               .initiallyOn = true,
               .accessibleDescription = "Memory map LoROM, banks 00 to 3F and A0 to BF"},
    ControlRow{.name = "Option3", .kind = ControlKind::OptionButton,
               .content = "Lo-Rom (80:8000-9F:FFFF, 40:8000-5F:FFFF)", .box = {600, 1320, 1815, 615},
               .accessibleDescription = "Memory map LoROM, banks 80 to 9F and 40 to 5F"},
    ControlRow{.name = "Option4", .kind = ControlKind::OptionButton,
               .content = "Hi-Rom (C0-000-FF:FFFF)", .box = {600, 1920, 1815, 495},
               .accessibleDescription = "Memory map HiROM, banks C0 to FF"},
    ControlRow{.name = "Check1", .kind = ControlKind::CheckBox, .content = "Include $200h header",
               .box = {2760, 1200, 1455, 495}, .initiallyOn = true,
               .accessibleDescription = "The ROM file starts with a 512-byte header"},
    ControlRow{.name = "Label1", .kind = ControlKind::Label, .content = "Type of Rom",
               .box = {720, 240, 1695, 255}, .font = kButtonFont},
    ControlRow{.name = "Label2", .kind = ControlKind::Label,
               .content = "Check this box if the rom contains a $200h header",
               .box = {2640, 1800, 1935, 495}},
    ControlRow{.name = "Text1", .kind = ControlKind::TextField, .box = {480, 3660, 255, 195}, .background = kWhite,
               .maxCharacters = kBankCharacters, .accessibleName = "ROM file offset, bank",
               .accessibleDescription = "Two hexadecimal digits, the upper part of the file offset"},
    ControlRow{.name = "Text2", .kind = ControlKind::TextField, .box = {720, 3660, 495, 195}, .background = kWhite,
               .maxCharacters = kWordCharacters, .accessibleName = "ROM file offset, low word",
               .accessibleDescription = "Four hexadecimal digits, the lower part of the file offset"},
    ControlRow{.name = "Label3", .kind = ControlKind::Label, .content = "Adress in Rom",
               .box = {360, 3360, 1215, 255}},
    ControlRow{.name = "Label4", .kind = ControlKind::Label, .content = "SNES Adress",
               .box = {3360, 3360, 1215, 255}},
    ControlRow{.name = "Command1", .kind = ControlKind::PushButton, .content = "Convert!",
               .box = {1800, 2760, 1215, 495}, .font = kButtonFont,
               .accessibleName = "Convert ROM offset to SNES address"},
    ControlRow{.name = "Command2", .kind = ControlKind::PushButton, .content = "Convert!",
               .box = {1800, 4200, 1215, 495}, .font = kButtonFont,
               .accessibleName = "Convert SNES address to ROM offset"},
    ControlRow{.name = "Text3", .kind = ControlKind::TextField, .box = {3480, 3660, 255, 195}, .background = kWhite,
               .maxCharacters = kBankCharacters, .accessibleName = "SNES address, bank",
               .accessibleDescription = "Two hexadecimal digits, the bank the CPU sees the byte in"},
    ControlRow{.name = "Text4", .kind = ControlKind::TextField, .box = {3840, 3660, 495, 195}, .background = kWhite,
               .maxCharacters = kWordCharacters, .accessibleName = "SNES address within the bank",
               .accessibleDescription = "Four hexadecimal digits, the address within the bank"},
    // Scratch space of the SNES-to-ROM conversion, outside the client area.
    ControlRow{.name = "Text5", .kind = ControlKind::TextField, .box = {5040, 240, 1215, 495},
               .background = Rgb{0, 255, 0}, .bordered = true, .visible = false},
    ControlRow{.name = "Label5", .kind = ControlKind::Label, .content = "$",
               .box = {360, 3600, 975, 375}, .background = kWhite, .bordered = true},
    ControlRow{.name = "Label6", .kind = ControlKind::Label, .content = "$",
               .box = {3360, 3600, 1095, 375}, .background = kWhite, .bordered = true},
    ControlRow{.name = "Label7", .kind = ControlKind::Label, .content = " :",
               .box = {3720, 3600, 135, 255}, .onDesignedBackground = true},
    ControlRow{.name = "Command3", .kind = ControlKind::PushButton, .content = "Clear",
               .box = {1920, 3480, 975, 495}, .font = kButtonFont,
               .accessibleName = "Clear the address fields"},
    ControlRow{.name = "Command4", .kind = ControlKind::PushButton, .content = "About",
               .box = {3000, 360, 1215, 495}, .font = kButtonFont,
               .accessibleName = "About Bankwright"},
    ControlRow{.name = "Shape1", .kind = ControlKind::Rectangle, .box = {360, 120, 2175, 2415}},
};

// Colours the top and left edges of the lower frame, Line17 and Line18. Light on these two sides
// and dark on the others makes the panel look raised; swapping the two colours would make it look
// sunken.
inline constexpr Rgb kFrameLight{224, 224, 224};
// Colours the right and bottom edges, Line19 and Line20. The four edges share their corner points,
// from 240, 2640 to 4560, 4800, so moving one edge means changing the ends of its neighbours as
// well.
inline constexpr Rgb kFrameDark{128, 128, 128};

// The two arrows from one address box to the other through the "Convert!"
// buttons, and the raised frame round the lower part.
inline constexpr std::array kLines{
    LineRow{"Line1", {960, 3000}, {1680, 3000}, {}, 1},
    LineRow{"Line2", {960, 3240}, {960, 3000}, {}, 1},
    LineRow{"Line3", {3120, 3000}, {3840, 3000}, {}, 1},
    LineRow{"Line4", {3840, 3240}, {3840, 3000}, {}, 1},
    LineRow{"Line5", {1680, 3000}, {1560, 2880}, {}, 1},
    LineRow{"Line6", {1560, 3120}, {1680, 3000}, {}, 1},
    LineRow{"Line7", {3840, 3240}, {3720, 3120}, {}, 1},
    LineRow{"Line8", {3960, 3120}, {3840, 3240}, {}, 1},
    LineRow{"Line9", {3840, 4080}, {3840, 4440}, {}, 1},
    LineRow{"Line10", {3120, 4440}, {3840, 4440}, {}, 1},
    LineRow{"Line11", {960, 4080}, {960, 4440}, {}, 1},
    LineRow{"Line12", {1680, 4440}, {960, 4440}, {}, 1},
    LineRow{"Line13", {960, 4080}, {840, 4200}, {}, 1},
    LineRow{"Line14", {1080, 4200}, {960, 4080}, {}, 1},
    LineRow{"Line15", {3120, 4440}, {3240, 4320}, {}, 1},
    LineRow{"Line16", {3240, 4560}, {3120, 4440}, {}, 1},
    LineRow{"Line17", {240, 2640}, {4560, 2640}, kFrameLight, 2},
    LineRow{"Line18", {240, 4800}, {240, 2640}, kFrameLight, 2},
    LineRow{"Line19", {4560, 4800}, {4560, 2640}, kFrameDark, 2},
    LineRow{"Line20", {240, 4800}, {4560, 4800}, kFrameDark, 2},
};

}  // namespace bankwright::form1
