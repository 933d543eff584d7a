/*
 * Every helper appends at the end of the vector, so a file's layout is simply the order of the
 * calls. The function chosen fixes a field's width and byte order; the value never does. Sizes
 * held as size_t go through CheckedU32 first, which throws where a plain cast would drop the high
 * bits.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <stdexcept>
#include <vector>

// The file writers build each file as one byte vector; BMP and ICO fields are
// little-endian, PNG fields big-endian.
using Bytes = std::vector<std::uint8_t>;

[[nodiscard]] inline std::uint32_t CheckedU32(std::size_t value) {
  if (value > std::numeric_limits<std::uint32_t>::max()) {
    throw std::length_error("value does not fit a 32-bit file field");
  }
  return static_cast<std::uint32_t>(value);
}

inline void AppendLe16(Bytes& bytes, std::uint16_t value) {
  bytes.push_back(static_cast<std::uint8_t>(value & 0xFFu));
  bytes.push_back(static_cast<std::uint8_t>(value >> 8));
}

// Low half first: 0x12345678 is stored as 78 56 34 12.
inline void AppendLe32(Bytes& bytes, std::uint32_t value) {
  AppendLe16(bytes, static_cast<std::uint16_t>(value & 0xFFFFu));
  AppendLe16(bytes, static_cast<std::uint16_t>(value >> 16));
}

// High byte first: 0x12345678 is stored as 12 34 56 78. The shift must be signed, as the loop ends
// when it drops to -8.
inline void AppendBe32(Bytes& bytes, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) {
    bytes.push_back(static_cast<std::uint8_t>((value >> shift) & 0xFFu));
  }
}

inline void AppendAll(Bytes& bytes, std::span<const std::uint8_t> more) {
  bytes.insert(bytes.end(), more.begin(), more.end());
}
