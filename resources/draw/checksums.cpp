/*
 * Computes both checksums in a single pass over the bytes. The CRC's lookup table is built at
 * compile time, so neither function needs any setup.
 */
#include "checksums.h"

#include <array>

namespace {

// Each entry is its index after eight bit steps. 128 shifts down to 1 in seven steps, and the
// eighth makes it 0xEDB88320.
constexpr std::array<std::uint32_t, 256> kCrcTable = [] {
  std::array<std::uint32_t, 256> table{};
  for (std::uint32_t value = 0; value < table.size(); ++value) {
    std::uint32_t remainder = value;
    for (int bit = 0; bit < 8; ++bit) {
      remainder = (remainder & 1u) != 0 ? 0xEDB88320u ^ (remainder >> 1) : remainder >> 1;
    }
    table[value] = remainder;
  }
  return table;
}();

constexpr std::uint32_t kAdlerModulus = 65521;

}  // namespace

std::uint32_t Crc32(std::span<const std::uint8_t> bytes) {
  std::uint32_t crc = 0xFFFFFFFFu;
  for (const std::uint8_t byte : bytes) {
    crc = kCrcTable[(crc ^ byte) & 0xFFu] ^ (crc >> 8);
  }
  // The final inversion makes empty input give 0.
  return crc ^ 0xFFFFFFFFu;
}

std::uint32_t Adler32(std::span<const std::uint8_t> bytes) {
  std::uint32_t low = 1;
  std::uint32_t high = 0;
  for (const std::uint8_t byte : bytes) {
    // Reducing at every byte keeps both sums below 65521, so nothing overflows and each sum fits
    // its 16 bits of the result.
    low = (low + byte) % kAdlerModulus;
    high = (high + low) % kAdlerModulus;
  }
  return (high << 16) | low;
}
