#pragma once

// What the controls' fonts and styles work around in Qt, each with the Qt
// version it was written for and the test that shows when it can go. Some
// only matter on Windows, whose window tests run under wine
// (scripts/windows); the offscreen tests here pass without them.

#include <span>

#include "ui/controls/control_table.h"

class QFont;
class QWidget;

namespace bankwright {

// Lets the font match outline faces only: the layout is scaled with the
// screen and asks for bold, and Windows' bitmap faces ("MS Sans Serif",
// "System") have neither other sizes nor a bold, so Qt would draw them
// regular at their one size. QFont::substitutes() then names an outline face
// for the bitmap face (NameOutlineFacesForWindowsFaces).
// Workaround for Qt 6.4.2 on Windows: QFont's default style strategy takes a
// bitmap face of the family asked for. Whether Qt 6.8.2 still needs it is not
// known here. It can go once buttonCaptionsAreBold (tests/ui/form1_test.cpp)
// and exitIsGreyWithABoldCaption (tests/ui/form2_test.cpp) pass under wine
// without it; no offscreen test fails without it. No Qt bug report found;
// Qt documents it (QFont::PreferDefault prefers no kind of face).
void TakeOnlyOutlineFaces(QFont& font);

// Sends the faces the layout names, which are Windows faces, to outline faces
// of their metrics. Once for the application, before the first font is used.
// Off Windows and macOS: fontconfig may match a Windows face to anything
// installed (Liberation Mono, when DejaVu is missing), so every face is sent
// to Liberation Sans, metric-compatible with Arial, which the package depends
// on. On Windows: the bitmap faces, which TakeOnlyOutlineFaces() passes by,
// are sent to standIn, the window font's Arial. outlineFaces are all the
// others, standIn among them; bitmapFaces those Windows has as bitmaps.
// Workaround for Qt 6.4.2: QFontconfigDatabase takes fontconfig's match for a
// family the system lacks, whatever its metrics; whether Qt 6.8.2 still
// needs it is not known here. It can go once ui.caption-faces
// (captionsAreInLiberationSans) and ui.form1.scale-2 (buttonCaptionsAreBold)
// pass without it, and on Windows buttonCaptionsAreBold under wine. No Qt bug
// report found.
void NameOutlineFacesForWindowsFaces(const FontSpec& standIn, std::span<const FontSpec> outlineFaces,
                                     std::span<const FontSpec> bitmapFaces);

// Draws a push button in its palette's Button colour, whatever the
// application's style: the button takes Fusion, the style Qt gives the
// windows on Linux, so it looks as it does there.
// Workaround for Qt 6.4.2 on Windows: QWindowsVistaStyle draws a push button
// from the visual theme and ignores its palette's Button colour. Qt 6's
// QPalette documentation still warns that the Windows Vista style does not
// use the palette for all drawing, so Qt 6.8.2 likely needs it too. It can go
// once exitIsGreyWithABoldCaption (tests/ui/form2_test.cpp) passes under wine
// without it; no offscreen test fails without it. No Qt bug report found: Qt
// documents it as a limitation.
void PaintInItsPalette(QWidget& button);

}  // namespace bankwright
