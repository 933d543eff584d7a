#pragma once

// How the fuzzer's bytes become one run of the conversions: the settings and
// the two field texts, which may hold any bytes at all.

#include <cstdint>
#include <span>
#include <string>

#include "convert/conversion.h"

namespace bankwright {

struct FuzzCase {
  MapKind map;
  bool header;
  std::string high;  // the two-character field: Text1, or Text3
  std::string low;   // the four-character field: Text2, or Text4
};

// Byte 0: bit 0 the header flag, the rest the map (mod 3). Byte 1: the length
// of the first text, cut to what is left. Then the first text, then the
// second up to the end. Missing bytes count as zero.
[[nodiscard]] FuzzCase FuzzCaseOf(std::span<const std::uint8_t> bytes);

// The case in one line of plain ASCII, for the report of a broken invariant.
[[nodiscard]] std::string Describe(const FuzzCase& fuzzCase);

}  // namespace bankwright
