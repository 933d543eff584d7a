/*
 * Draws the About window's cartridge from text: a character is a pixel, a string is a row, and the
 * legend gives each character its colour. AboutPicture hands the rows, the legend and the table
 * size to ImageFromArt and keeps nothing between calls. The rows have to share one width, 71
 * characters, and the compiler checks neither that nor whether a character has a legend entry. The
 * row count it checks in one direction only: a row above 93 fails to compile, but a row removed
 * without lowering the count leaves an empty string_view at the end.
 */
#include "about_art.h"

#include <array>
#include <string_view>

#include "pixel_art.h"

namespace {

// The size of the colour table asked for, not the number of colours drawn: the legend has only 18
// entries. An 8-bit pixel can address 256 table entries, and BmpFile in bitmap_files.cpp throws
// for an image whose palette is not exactly 1 << 8 long, so a table cut down to the colours in use
// would not pass there. Up to 238 further legend entries would still fit without touching this
// number. In a BMP file an entry takes four bytes, so such a table fills 1024 bytes however few
// colours the art uses.
constexpr int kBmpColourCount = 256;

// Case tells characters apart: w is paper but W the lit edge, while G, H and O are darker partners
// of g, h and o. The light comes from the upper left, so the shell has W on its left and top, D on
// its right and bottom, and the shadow G falls to the right and below. The label recess reverses
// this, with D on its left and top, and so looks sunken; changes to the art have to keep both
// patterns. qRgb gives opaque colours, so the background is painted: if g differs from the
// window's green, the picture shows as a rectangle.
constexpr auto kLegend = std::to_array<PaletteEntry>({
    {'g', qRgb(0, 128, 0)},      // the About window's green
    {'G', qRgb(0, 88, 0)},       // the cartridge's shadow on it
    {'k', qRgb(0, 0, 0)},        // outline
    {'W', qRgb(232, 232, 236)},  // shell, lit edge
    {'L', qRgb(184, 184, 192)},  // shell
    {'M', qRgb(150, 150, 160)},  // label recess
    {'D', qRgb(110, 110, 120)},  // shell, shaded edge and grooves
    {'w', qRgb(248, 244, 232)},  // label paper
    {'x', qRgb(40, 40, 48)},     // label frame and lines of print
    {'b', qRgb(88, 144, 224)},   // sky
    {'c', qRgb(168, 208, 248)},  // sky near the horizon
    {'y', qRgb(248, 208, 56)},   // sun
    {'h', qRgb(72, 176, 64)},    // near hill
    {'H', qRgb(32, 112, 56)},    // far hill
    {'r', qRgb(200, 40, 48)},    // label band
    {'p', qRgb(24, 72, 40)},     // circuit board
    {'o', qRgb(232, 184, 56)},   // contacts
    {'O', qRgb(168, 120, 24)},   // contacts, worn ends
});

// A grey game cartridge, label up and contacts down: grooves for the fingers at the
// top, a label with a landscape and a band of print, side grips and an arrow that
// shows which end goes into the console.
constexpr std::array<std::string_view, 93> kRows{
    "ggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggg",
    "ggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggg",
    "ggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggg",
    "ggggggggkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkgggggggggg",
    "gggggggkWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWkggggggggg",
    "ggggggkWLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLWkgggggggg",
    "ggggggkWLLLLLLDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDLLLLLLDkGggggggg",
    "ggggggkWLLLLLLWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWLLLLLLDkGGgggggg",
    "ggggggkWLLLLLLDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDLLLLLLDkGGgggggg",
    "ggggggkWLLLLLLWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWLLLLLLDkGGgggggg",
    "ggggggkWLLLLLLDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDLLLLLLDkGGgggggg",
    "ggggggkWLLLLLLWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWLLLLLLDkGGgggggg",
    "ggggggkWLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLDkGGgggggg",
    "ggggggkWLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLDkGGgggggg",
    "ggggggkWLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLDkGGgggggg",
    "ggggggkWLLLDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDWLLLDkGGgggggg",
    "ggggggkWLLLDMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMWLLLDkGGgggggg",
    "ggggggkWLLLDMwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwMWLLLDkGGgggggg",
    "ggggggkWLLLDMwxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxwMWLLLDkGGgggggg",
    "ggggggkWLLLDMwxbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbxwMWLLLDkGGgggggg",
    "ggggggkWLLLDMwxbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbxwMWLLLDkGGgggggg",
    "ggggggkWLLLDMwxbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbxwMWLLLDkGGgggggg",
    "ggggggkWLLLDMwxbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbxwMWLLLDkGGgggggg",
    "ggggggkWLLLDMwxbbbbbbbbbbbbbbbbbbbbbbbbbbbyyyyybbbbbbbxwMWLLLDkGGgggggg",
    "ggggggkWLLLDMwxbbbbbbbbbbbbbbbbbbbbbbbbbbyyyyyyybbbbbbxwMWLLLDkGGgggggg",
    "ggggggkWLLLDMwxbbbbbbbbbbbbbbbbbbbbbbbbbyyyyyyyyybbbbbxwMWLLLDkGGgggggg",
    "ggggggkWLLLDMwxbbbbbbbbbbbbbbbbbbbbbbbbbyyyyyyyyybbbbbxwMWLLLDkGGgggggg",
    "ggggggkWLLLDMwxbbbbbbbbbbbbbbbbbbbbbbbbbyyyyyyyyybbbbbxwMWLLLDkGGgggggg",
    "ggggggkWLLLDMwxbbbbbbbbbbbbbbbbbbbbbbbbbyyyyyyyyybbbbbxwMWLLLDkGGgggggg",
    "ggggggkWLLLDMwxcccccccccccccccccccccccccyyyyyyyyycccccxwMWLLLDkGGgggggg",
    "ggggggkWLLLDMwxccccccccccccccccccccccccccyyyyyyyccccccxwMWLLLDkGGgggggg",
    "ggggggkWLLLDMwxcccccchhhhhhhccccccccccccccyyyyyHccccccxwMWLLLDkGGgggggg",
    "ggggggkWLLLDMwxccccchhhhhhhhhccccccccccccccccHHHHHccccxwMWLLLDkGGgggggg",
    "ggggggkWLLLDMwxccchhhhhhhhhhhhhccccccccccccHHHHHHHHHccxwMWLLLDkGGgggggg",
    "ggggggkWLLLDMwxcchhhhhhhhhhhhhhhccccccccccHHHHHHHHHHHcxwMWLLLDkGGgggggg",
    "ggggggkWLLLDMwxchhhhhhhhhhhhhhhhhccccccccHHHHHHHHHHHHHxwMWLLLDkGGgggggg",
    "ggggggkWLLLDMwxhhhhhhhhhhhhhhhhhhhhcccccHHHHHHHHHHHHHHxwMWLLLDkGGgggggg",
    "ggggggkWLLLDMwxhhhhhhhhhhhhhhhhhhhhhhcHHHHHHHHHHHHHHHHxwMWLLLDkGGgggggg",
    "ggggggkWLLLDMwxhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhxwMWLLLDkGGgggggg",
    "ggggggkWLLLDMwxhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhxwMWLLLDkGGgggggg",
    "ggggggkWLLLDMwxhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhxwMWLLLDkGGgggggg",
    "ggggggkWLLLDMwxhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhxwMWLLLDkGGgggggg",
    "ggggggkWLLLDMwxhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhxwMWLLLDkGGgggggg",
    "ggggggkWLLLDMwxhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhxwMWLLLDkGGgggggg",
    "ggggggkWLLLDMwxhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhxwMWLLLDkGGgggggg",
    "ggggggkWLLLDMwxhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhxwMWLLLDkGGgggggg",
    "ggggggkWLLLDMwxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxwMWLLLDkGGgggggg",
    "ggggggkWLLLDMwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwMWLLLDkGGgggggg",
    "ggggggkWLLLDMrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrMWLLLDkGGgggggg",
    "ggggggkWLLLDMrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrMWLLLDkGGgggggg",
    "ggggggkWLLLDMrrrrwwwwwwwwrrwwwwrrwwwwwwwwwwwwrrwwwwwrrrrMWLLLDkGGgggggg",
    "ggggggkWLLLDMrrrrwwwwwwwwrrwwwwrrwwwwwwwwwwwwrrwwwwwrrrrMWLLLDkGGgggggg",
    "ggggggkWLLLDMrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrMWLLLDkGGgggggg",
    "ggggggkWLLLDMrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrMWLLLDkGGgggggg",
    "ggggggkWLLLDMwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwMWLLLDkGGgggggg",
    "ggggggkWLLLDMwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwMWLLLDkGGgggggg",
    "ggggggkWLLLDMwwwwxxxxxxxxxxxxwwxxxxxxxxwwxxxxxxwwwwwwwwwMWLLLDkGGgggggg",
    "ggggggkWLLLDMwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwMWLLLDkGGgggggg",
    "ggggggkWLLLDMwwwwxxxxxxwwxxxxxxxxxxxxwwwwwwwwwwwwwwwwwwwMWLLLDkGGgggggg",
    "ggggggkWLLLDMwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwMWLLLDkGGgggggg",
    "ggggggkWLLLDMwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwMWLLLDkGGgggggg",
    "ggggggkWLLLDMwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwMWLLLDkGGgggggg",
    "ggggggkWLLLDMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMWLLLDkGGgggggg",
    "ggggggkWLLLWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWLLLDkGGgggggg",
    "ggggggkWLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLDkGGgggggg",
    "ggggggkWLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLDkGGgggggg",
    "ggggggkWLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLDkGGgggggg",
    "ggggggkWLLLLLLLLLLLLLLLLLLLLLLWDDDDDDDDLLLLLLLLLLLLLLLLLLLLLLDkGGgggggg",
    "ggggggkWLLDWDWDWLLLLLLLLLLLLLLLWDDDDDDLLLLLLLLLLLLLLLLDWDWDWLDkGGgggggg",
    "ggggggkWLLDWDWDWLLLLLLLLLLLLLLLLWDDDDLLLLLLLLLLLLLLLLLDWDWDWLDkGGgggggg",
    "ggggggkWLLDWDWDWLLLLLLLLLLLLLLLLLWDDLLLLLLLLLLLLLLLLLLDWDWDWLDkGGgggggg",
    "ggggggkWLLDWDWDWLLLLLLLLLLLLLLLLLLWLLLLLLLLLLLLLLLLLLLDWDWDWLDkGGgggggg",
    "ggggggkWLLDWDWDWLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLDWDWDWLDkGGgggggg",
    "ggggggkWLLDWDWDWLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLDWDWDWLDkGGgggggg",
    "ggggggkWLLDWDWDWLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLDWDWDWLDkGGgggggg",
    "ggggggkWLLDWDWDWLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLDWDWDWLDkGGgggggg",
    "ggggggkWLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLDkGGgggggg",
    "ggggggkWLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLDkGGgggggg",
    "ggggggkWDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDkGGgggggg",
    "ggggggkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkGGgggggg",
    "ggggggggGGGGGGkpppppppppppppppppppppppppppppppppppppppkGGGGGGGGGGgggggg",
    "ggggggggGGGGGGkpoopoopoopoopoopoopoopoopoopoopoopoopopkGGGGGGGGGGgggggg",
    "ggggggggggggggkpoopoopoopoopoopoopoopoopoopoopoopoopopkGGgggggggggggggg",
    "ggggggggggggggkpoopoopoopoopoopoopoopoopoopoopoopoopopkGGgggggggggggggg",
    "ggggggggggggggkpoopoopoopoopoopoopoopoopoopoopoopoopopkGGgggggggggggggg",
    "ggggggggggggggkpOOpOOpOOpOOpOOpOOpOOpOOpOOpOOpOOpOOpOpkGGgggggggggggggg",
    "ggggggggggggggkpppppppppppppppppppppppppppppppppppppppkGGgggggggggggggg",
    "ggggggggggggggkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkGGgggggggggggggg",
    "ggggggggggggggggGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGgggggggggggggg",
    "ggggggggggggggggGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGgggggggggggggg",
    "ggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggg",
    "ggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggg",
    "ggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggg",
};

}  // namespace

// Builds the picture anew on each call and returns it by value, so a caller that needs it often
// does better to keep the result. As an example, a row beginning with ggggggkWL stands for six
// pixels of window green, one of black outline, one of lit edge and then the shell. The tables are
// compile-time constants, so nothing has to be set up before the call. A new colour needs an entry
// under an unused character in kLegend, whose size follows from its entries, before kRows can use
// that character.
QImage AboutPicture() { return ImageFromArt(kRows, kLegend, kBmpColourCount); }
