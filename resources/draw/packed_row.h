#pragma once

#include <cstddef>
#include <span>

#include "byte_append.h"

// Packs one row of palette indices at 1, 2, 4 or 8 bits each, leftmost pixel in the
// high bits, as BMP, ICO and PNG all store them; the last byte is filled with zeros.
[[nodiscard]] Bytes PackedRow(std::span<const std::uint8_t> indices, std::size_t bitsPerPixel);
