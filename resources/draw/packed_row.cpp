/*
 * Places each index by working out its byte and shift from the column, and throws if an index has
 * bits that would spill into its neighbour.
 */
#include "packed_row.h"

#include <stdexcept>

Bytes PackedRow(std::span<const std::uint8_t> indices, std::size_t bitsPerPixel) {
  // Zero is tested first because 8 % 0 is undefined.
  if (bitsPerPixel == 0 || 8 % bitsPerPixel != 0) {
    throw std::invalid_argument("pixels must divide a byte evenly");
  }
  const std::size_t perByte = 8 / bitsPerPixel;
  // Rounds up: 5 pixels at 4 bits take 3 bytes.
  Bytes packed((indices.size() + perByte - 1) / perByte, 0);
  for (std::size_t column = 0; column < indices.size(); ++column) {
    if (indices[column] >> bitsPerPixel != 0) {
      throw std::invalid_argument("palette index does not fit the bits per pixel");
    }
    // At 4 bits, even columns shift by 4 and odd ones by 0.
    const std::size_t shift = 8 - bitsPerPixel * (column % perByte + 1);
    auto& byte = packed[column / perByte];
    byte = static_cast<std::uint8_t>(byte | (indices[column] << shift));
  }
  return packed;
}
