// Feeds arbitrary bytes as the two field texts to both conversions, checks
// what each did to its view, and runs the other direction on every success.

#include <cstddef>
#include <cstdint>
#include <optional>

#include "convert/conversion.h"
#include "test_support/recording_view.h"
#include "fuzz/fuzz_case.h"
#include "fuzz/invariants.h"

namespace bankwright {
namespace {

std::optional<SixDigitOutput> RunRomToSnes(const ConversionInput& fuzzCase) {
  return CheckRomToSnes(fuzzCase, EventsOfRun(RomToSnes, fuzzCase, FieldId::Text1, FieldId::Text2));
}

std::optional<SixDigitOutput> RunSnesToRom(const ConversionInput& fuzzCase) {
  return CheckSnesToRom(fuzzCase, EventsOfRun(SnesToRom, fuzzCase, FieldId::Text3, FieldId::Text4));
}

ConversionInput WithTexts(const ConversionInput& settings, const SixDigitOutput& texts) {
  return {settings.map, settings.header, texts.high, texts.low};
}

}  // namespace
}  // namespace bankwright

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace bankwright;
  const ConversionInput fuzzCase = ConversionInputOf({data, size});
  if (const std::optional<SixDigitOutput> snes = RunRomToSnes(fuzzCase)) {
    CheckRoundTrip(fuzzCase, "RomToSnes", RunSnesToRom(WithTexts(fuzzCase, *snes)));
  }
  if (const std::optional<SixDigitOutput> rom = RunSnesToRom(fuzzCase)) {
    CheckRoundTrip(fuzzCase, "SnesToRom", RunRomToSnes(WithTexts(fuzzCase, *rom)));
  }
  return 0;
}
