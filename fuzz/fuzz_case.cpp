/*
 * Turns raw fuzzer bytes into a conversion case, and a case back into one readable line. The two
 * directions share nothing but the case: ConversionInputOf gives a result for input of any length,
 * and Describe is for reports on a case that already exists.
 */
#include "fuzz/fuzz_case.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string_view>

#include "convert/memory_map.h"

namespace bankwright {
namespace {

// The order in which the settings byte picks a map.
constexpr std::array kMaps{MapKind::LoRom00, MapKind::LoRom80, MapKind::HiRom};

// Printable ASCII as it is, every other byte as \xNN, in double quotes.
std::string Quoted(std::string_view text) {
  std::string quoted = "\"";
  for (const char character : text) {
    const auto byte = static_cast<unsigned char>(character);
    if (byte >= 0x20 && byte < 0x7F && character != '"' && character != '\\') {
      quoted.push_back(character);
    } else {
      // Five chars hold the backslash, the x, two hex digits and the terminating zero; byte 0x0A
      // becomes \x0A.
      std::array<char, 5> escaped{};
      std::snprintf(escaped.data(), escaped.size(), "\\x%02X", byte);
      quoted.append(escaped.data());
    }
  }
  quoted.push_back('"');
  return quoted;
}

std::string TextOf(std::span<const std::uint8_t> bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

}  // namespace

ConversionInput ConversionInputOf(std::span<const std::uint8_t> bytes) {
  const std::uint8_t settings = bytes.empty() ? 0 : bytes[0];
  const std::size_t highLength = bytes.size() < 2 ? 0 : bytes[1];
  // The cap at size() matters for inputs of 0 or 1 byte, where subspan(2) would be undefined.
  const std::span<const std::uint8_t> texts = bytes.subspan(std::min<std::size_t>(bytes.size(), 2));
  const std::size_t split = std::min(highLength, texts.size());
  // Bytes 03 02 'A' 'B' 'C' give index 3 >> 1 = 1, so LoRom80, with header, high "AB" and low "C".
  return {
      kMaps[static_cast<std::size_t>(settings >> 1) % kMaps.size()],
      (settings & 1) != 0,
      TextOf(texts.first(split)),
      TextOf(texts.subspan(split)),
  };
}

std::string Describe(const ConversionInput& fuzzCase) {
  std::string line(MemoryMapOf(fuzzCase.map).name);
  line += fuzzCase.header ? " with header, " : " without header, ";
  line += Quoted(fuzzCase.high) + ", " + Quoted(fuzzCase.low);
  return line;
}

}  // namespace bankwright
