#pragma once

#include <span>

#include "byte_append.h"

class IndexedImage;

// An uncompressed bottom-up BMP with 8 bits per pixel; the image needs a 256-entry palette.
[[nodiscard]] Bytes BmpFile(const IndexedImage& image);

// A Windows icon holding each image as a 4-bit bitmap with its AND mask; every image
// needs a 16-entry palette, and its fully transparent entries become the mask.
[[nodiscard]] Bytes IcoFile(std::span<const IndexedImage> images);
