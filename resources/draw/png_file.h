#pragma once

#include "byte_append.h"

class IndexedImage;

// A palette PNG (4 bits per pixel for 16 colours or fewer, else 8) whose tRNS chunk
// carries the palette's alpha, so transparent ground stays transparent.
[[nodiscard]] Bytes PngFile(const IndexedImage& image);
