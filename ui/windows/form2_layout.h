/*
 * Holds the About window's place, colours, fonts and texts as compile-time tables that Form2's
 * constructor reads once. Only Command1 is looked up by name there, to take the focus and close
 * the window; the other rows are just shown. At 96 dots per inch the window measures 6240 / 15 =
 * 416 by 3540 / 15 = 236 pixels.
 */
#pragma once

// The About window as drawn, in twips from its top-left corner: having no
// border, it is all client area.

#include <array>

#include "ui/controls/control_table.h"
#include "ui/windows/about_texts.h"

namespace bankwright::form2 {

// Form2's own title, which no title bar ever shows; screen readers get a
// name that says what the window is.
inline constexpr std::string_view kTitle = "Form2";
// Set on the window itself, while kTitle still becomes its window title.
inline constexpr std::string_view kAccessibleName = "About Bankwright";

// A fixed place on the screen, wherever the main window is.
inline constexpr TwipsRect kArea{1680, 1845, 6240, 3540};

// Set as the window's background colour in its palette, which the labels inherit and fill
// themselves with.
inline constexpr Rgb kDarkGreen{0, 128, 0};
// The palette's text colour, inherited by the labels in the same way.
inline constexpr Rgb kYellow{255, 255, 0};

// For the two column headings, Label1 and Label5.
inline constexpr FontSpec kHeadingFont{"Arial", 9.75, true};
// For the Exit button alone.
inline constexpr FontSpec kButtonFont{"System", 9.75, true};

// Shown by Label4 in a fixed box of 2535 by 1095 twips, 169 by 73 pixels at 96 dots per inch, so a
// longer text may be cut off.
inline constexpr std::string_view kDescription =
    "This program was created to help programmers handle 65c816 code better when converting "
    "physical hex locations in a file to an address that the SNES engine understands.";

// Labels paint an opaque background, so their boxes must stay clear of the pictures. Image1 ends
// at 240 + 480 = 720, exactly where Label2 and Label3 begin.
inline constexpr std::array kControls{
    ControlRow{.name = "Command1", .kind = ControlKind::PushButton, .content = "Exit",
               .box = {960, 2640, 1215, 495}, .font = kButtonFont, .background = Rgb{128, 128, 128},
               .accessibleDescription = "Closes the About window and returns to the main window"},
    ControlRow{.name = "Label1", .kind = ControlKind::Label, .content = "About the Program",
               .box = {360, 240, 1935, 255}, .font = kHeadingFont},
    ControlRow{.name = "Image1", .kind = ControlKind::Picture, .content = ":/icons/bankwright-32.png",
               .box = {240, 720, 480, 480}, .accessibleName = "Bankwright icon"},
    ControlRow{.name = "Label2", .kind = ControlKind::Label, .content = "Bankwright",
               .box = {720, 720, 2295, 255}},
    ControlRow{.name = "Label3", .kind = ControlKind::Label, .content = about::kVersionLine,
               .box = {720, 960, 1455, 255}},
    ControlRow{.name = "Label4", .kind = ControlKind::Label, .content = kDescription,
               .box = {360, 1320, 2535, 1095}},
    ControlRow{.name = "Label5", .kind = ControlKind::Label, .content = "About the Author",
               .box = {3480, 240, 1695, 255}, .font = kHeadingFont},
    ControlRow{.name = "Label6", .kind = ControlKind::Label, .content = about::kAuthor,
               .box = {3480, 720, 2295, 255}},
    ControlRow{.name = "Label7", .kind = ControlKind::Label, .content = about::kEmail,
               .box = {3480, 960, 1575, 255}},
    ControlRow{.name = "Label8", .kind = ControlKind::Label, .content = about::kGroup,
               .box = {3480, 1320, 1215, 255}},
    ControlRow{.name = "Label9", .kind = ControlKind::Label, .content = about::kWebsite,
               .box = {3480, 1560, 2415, 255}},
    ControlRow{.name = "Image2", .kind = ControlKind::Picture, .content = ":/about-picture.bmp",
               .box = {4200, 1920, 1065, 1395}, .accessibleName = "Picture of a game cartridge"},
    ControlRow{.name = "Label10", .kind = ControlKind::Label, .content = about::kSignature,
               .box = {5280, 3120, 615, 255}},
};

}  // namespace bankwright::form2
