#include "about_art.h"

#include <array>
#include <string_view>

namespace {

constexpr std::size_t kBmpPaletteSize = 256;

constexpr auto kLegend = std::to_array<PaletteEntry>({
    {'g', {0, 128, 0, 255}},      // the About window's green
    {'G', {0, 88, 0, 255}},       // the cartridge's shadow on it
    {'k', {0, 0, 0, 255}},        // outline
    {'W', {232, 232, 236, 255}},  // shell, lit edge
    {'L', {184, 184, 192, 255}},  // shell
    {'M', {150, 150, 160, 255}},  // label recess
    {'D', {110, 110, 120, 255}},  // shell, shaded edge and grooves
    {'w', {248, 244, 232, 255}},  // label paper
    {'x', {40, 40, 48, 255}},     // label frame and lines of print
    {'b', {88, 144, 224, 255}},   // sky
    {'c', {168, 208, 248, 255}},  // sky near the horizon
    {'y', {248, 208, 56, 255}},   // sun
    {'h', {72, 176, 64, 255}},    // near hill
    {'H', {32, 112, 56, 255}},    // far hill
    {'r', {200, 40, 48, 255}},    // label band
    {'p', {24, 72, 40, 255}},     // circuit board
    {'o', {232, 184, 56, 255}},   // contacts
    {'O', {168, 120, 24, 255}},   // contacts, worn ends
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

IndexedImage AboutPicture() { return ImageFromArt(kRows, kLegend, kBmpPaletteSize); }
