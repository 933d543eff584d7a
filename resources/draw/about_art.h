#pragma once

#include "indexed_image.h"

// The About window's 71 × 93 picture on the window's green, with a 256-entry palette.
[[nodiscard]] IndexedImage AboutPicture();
