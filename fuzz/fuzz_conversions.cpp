// Feeds arbitrary bytes as the two field texts to both conversions, checks
// what each did to its view, and runs the other direction on every success.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "convert/conversion.h"
#include "convert/recording_view.h"
#include "fuzz/fuzz_case.h"
#include "fuzz/invariants.h"

namespace bankwright {
namespace {

using Conversion = void (*)(ConversionView&);

std::vector<ViewEvent> Run(Conversion conversion, const FuzzCase& fuzzCase, FieldId highField,
                           FieldId lowField) {
  RecordingView view(fuzzCase.map, fuzzCase.header);
  view.Fill(highField, fuzzCase.high);
  view.Fill(lowField, fuzzCase.low);
  conversion(view);
  return view.Events();
}

std::optional<SixDigitOutput> RunRomToSnes(const FuzzCase& fuzzCase) {
  return CheckRomToSnes(fuzzCase, Run(RomToSnes, fuzzCase, FieldId::Text1, FieldId::Text2));
}

std::optional<SixDigitOutput> RunSnesToRom(const FuzzCase& fuzzCase) {
  return CheckSnesToRom(fuzzCase, Run(SnesToRom, fuzzCase, FieldId::Text3, FieldId::Text4));
}

FuzzCase WithTexts(const FuzzCase& settings, const SixDigitOutput& texts) {
  return {settings.map, settings.header, texts.high, texts.low};
}

}  // namespace
}  // namespace bankwright

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace bankwright;
  const FuzzCase fuzzCase = FuzzCaseOf({data, size});
  if (const std::optional<SixDigitOutput> snes = RunRomToSnes(fuzzCase)) {
    CheckRoundTrip(fuzzCase, "RomToSnes", RunSnesToRom(WithTexts(fuzzCase, *snes)));
  }
  if (const std::optional<SixDigitOutput> rom = RunSnesToRom(fuzzCase)) {
    CheckRoundTrip(fuzzCase, "SnesToRom", RunRomToSnes(WithTexts(fuzzCase, *rom)));
  }
  return 0;
}
