#pragma once

// What a run of a conversion must have done to its view, whatever texts it was
// given. A broken invariant is reported on stderr and aborts the process, so
// the fuzzer keeps the input that broke it.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "test_support/recording_view.h"
#include "fuzz/fuzz_case.h"

namespace bankwright {

// A conversion's two-character and four-character output, in write order of
// the fields: Text3 and Text4, or Text1 and Text2.
struct SixDigitOutput {
  std::string high;
  std::string low;
};

// RomToSnes run on the case with its texts in Text1 and Text2: either one
// error box and the focus, or Text3 then Text4. Gives what it wrote.
[[nodiscard]] std::optional<SixDigitOutput> CheckRomToSnes(const ConversionInput& fuzzCase,
                                                           const std::vector<ViewEvent>& events);

// SnesToRom run on the case with its texts in Text3 and Text4: either one
// error box and the focus, or Text5 (LoROM only), Text2, then Text1. Gives
// the Text1 and Text2 it wrote.
[[nodiscard]] std::optional<SixDigitOutput> CheckSnesToRom(const ConversionInput& fuzzCase,
                                                           const std::vector<ViewEvent>& events);

// The other direction, run on what `direction` wrote under the same settings,
// must give back the case's own texts in upper case.
void CheckRoundTrip(const ConversionInput& fuzzCase, std::string_view direction,
                    const std::optional<SixDigitOutput>& back);

}  // namespace bankwright
