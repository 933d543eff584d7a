// Nanoseconds per conversion, for one success and one error of each
// direction: through a view that records nothing, which leaves the
// conversion's own work and the interface's string traffic, and through the
// RecordingView, which keeps every event.

#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <utility>

#include "convert/conversion.h"
#include "convert/recording_view.h"

namespace bankwright {
namespace {

struct BenchInput {
  MapKind map;
  bool header;
  std::string high;
  std::string low;
};

using Conversion = void (*)(ConversionView&);

// Hands out its texts like the main window and keeps nothing it is given.
class SilentView final : public ConversionView {
 public:
  SilentView(MapKind map, bool header) : map_(map), header_(header) {}

  void Fill(FieldId field, std::string text) { texts_[static_cast<std::size_t>(field)] = std::move(text); }
  void ForgetEvents() {}

  std::string FieldText(FieldId field) const override { return texts_[static_cast<std::size_t>(field)]; }
  void SetFieldText(FieldId, const std::string& text) override { benchmark::DoNotOptimize(text.data()); }
  MapKind ChosenMap() const override { return map_; }
  bool HeaderChecked() const override { return header_; }
  void ShowMessageBox(const std::string& message, const std::string&) override {
    benchmark::DoNotOptimize(message.data());
  }
  void FocusField(FieldId) override {}

 private:
  std::array<std::string, kFieldIds.size()> texts_;
  MapKind map_;
  bool header_;
};

template <typename View>
void MeasureConversion(benchmark::State& state, Conversion conversion, FieldId highField,
                       FieldId lowField, const BenchInput& input) {
  View view(input.map, input.header);
  view.Fill(highField, input.high);
  view.Fill(lowField, input.low);
  for (auto _ : state) {
    conversion(view);
    benchmark::ClobberMemory();
    // Keeps the record from growing; its storage stays.
    view.ForgetEvents();
  }
}

void BM_RomToSnes(benchmark::State& state, const BenchInput& input) {
  MeasureConversion<SilentView>(state, RomToSnes, FieldId::Text1, FieldId::Text2, input);
}

void BM_SnesToRom(benchmark::State& state, const BenchInput& input) {
  MeasureConversion<SilentView>(state, SnesToRom, FieldId::Text3, FieldId::Text4, input);
}

void BM_RomToSnesRecorded(benchmark::State& state, const BenchInput& input) {
  MeasureConversion<RecordingView>(state, RomToSnes, FieldId::Text1, FieldId::Text2, input);
}

void BM_SnesToRomRecorded(benchmark::State& state, const BenchInput& input) {
  MeasureConversion<RecordingView>(state, SnesToRom, FieldId::Text3, FieldId::Text4, input);
}

// $01:0200 in a file with header is $02:8000 under LoRom00, and back.
const BenchInput kRomToSnesSuccess{MapKind::LoRom00, true, "01", "0200"};
const BenchInput kRomToSnesError{MapKind::LoRom00, true, "0G", "0200"};
const BenchInput kSnesToRomSuccess{MapKind::LoRom00, true, "02", "8000"};
// Bank $40 lies outside both LoRom00 regions.
const BenchInput kSnesToRomError{MapKind::LoRom00, true, "40", "8000"};

BENCHMARK_CAPTURE(BM_RomToSnes, Success, kRomToSnesSuccess);
BENCHMARK_CAPTURE(BM_RomToSnes, Error, kRomToSnesError);
BENCHMARK_CAPTURE(BM_SnesToRom, Success, kSnesToRomSuccess);
BENCHMARK_CAPTURE(BM_SnesToRom, Error, kSnesToRomError);

BENCHMARK_CAPTURE(BM_RomToSnesRecorded, Success, kRomToSnesSuccess);
BENCHMARK_CAPTURE(BM_RomToSnesRecorded, Error, kRomToSnesError);
BENCHMARK_CAPTURE(BM_SnesToRomRecorded, Success, kSnesToRomSuccess);
BENCHMARK_CAPTURE(BM_SnesToRomRecorded, Error, kSnesToRomError);

}  // namespace
}  // namespace bankwright
