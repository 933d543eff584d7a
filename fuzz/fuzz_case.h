#pragma once

// How the fuzzer's bytes become one run of the conversions: the settings and
// the two field texts, which may hold any bytes at all.

#include <cstdint>
#include <span>
#include <string>

#include "test_support/recording_view.h"

namespace bankwright {

// Byte 0: bit 0 the header flag, the rest the map (mod 3). Byte 1: the length
// of the first text, cut to what is left. Then the first text, then the
// second up to the end. Missing bytes count as zero.
[[nodiscard]] ConversionInput ConversionInputOf(std::span<const std::uint8_t> bytes);

// The case in one line of plain ASCII, for the report of a broken invariant.
[[nodiscard]] std::string Describe(const ConversionInput& fuzzCase);

}  // namespace bankwright
