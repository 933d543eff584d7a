// Nanoseconds per conversion, for one success and one error of each
// direction: through a view that records nothing, which leaves the
// conversion's own work and the interface's string traffic, and through the
// RecordingView, which also copies every event into its record. The bare view
// traffic, a success's calls on the view without the conversion between them,
// is what the conversions' own work is measured against.

#include <benchmark/benchmark.h>

#include <array>
#include <cstddef>
#include <string>

#include "convert/conversion.h"
#include "test_support/recording_view.h"

namespace bankwright {
namespace {

// Hands out copies of a RecordingView's texts and settings, taken once, and
// keeps nothing it is given.
class SilentView final : public ConversionView {
 public:
  explicit SilentView(const RecordingView& source)
      : map_(source.ChosenMap()), header_(source.HeaderChecked()) {
    for (const FieldId field : kFieldIds) {
      texts_[static_cast<std::size_t>(field)] = source.FieldText(field);
    }
  }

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

enum class Through { SilentView, RecordingView };

void MeasureConversion(benchmark::State& state, Conversion conversion, FieldId highField,
                       FieldId lowField, const ConversionInput& input, Through through) {
  RecordingView recording = ViewOf(input, highField, lowField);
  SilentView silent(recording);
  ConversionView& view = through == Through::SilentView ? static_cast<ConversionView&>(silent) : recording;
  for (auto _ : state) {
    conversion(view);
    benchmark::ClobberMemory();
    // Keeps the record from growing; its storage stays.
    recording.ForgetEvents();
  }
}

void BM_RomToSnes(benchmark::State& state, const ConversionInput& input, Through through) {
  MeasureConversion(state, RomToSnes, FieldId::Text1, FieldId::Text2, input, through);
}

void BM_SnesToRom(benchmark::State& state, const ConversionInput& input, Through through) {
  MeasureConversion(state, SnesToRom, FieldId::Text3, FieldId::Text4, input, through);
}

// What a successful RomToSnes asks of the view, with the texts it would write
// made as it makes them.
void BM_BareViewTraffic(benchmark::State& state) {
  SilentView view(ViewOf({MapKind::LoRom00, true, "01", "0200"}, FieldId::Text1, FieldId::Text2));
  ConversionView& calls = view;
  for (auto _ : state) {
    benchmark::DoNotOptimize(calls.FieldText(FieldId::Text1).size());
    benchmark::DoNotOptimize(calls.FieldText(FieldId::Text2).size());
    benchmark::DoNotOptimize(calls.ChosenMap());
    benchmark::DoNotOptimize(calls.HeaderChecked());
    std::string bank = "02";
    std::string address = "8000";
    benchmark::DoNotOptimize(bank.data());
    benchmark::DoNotOptimize(address.data());
    calls.SetFieldText(FieldId::Text3, bank);
    calls.SetFieldText(FieldId::Text4, address);
    benchmark::ClobberMemory();
  }
}

// $01:0200 in a file with header is $02:8000 under LoRom00, and back.
const ConversionInput kRomToSnesSuccess{MapKind::LoRom00, true, "01", "0200"};
const ConversionInput kRomToSnesError{MapKind::LoRom00, true, "0G", "0200"};
const ConversionInput kSnesToRomSuccess{MapKind::LoRom00, true, "02", "8000"};
// Bank $40 lies outside both LoRom00 regions.
const ConversionInput kSnesToRomError{MapKind::LoRom00, true, "40", "8000"};

BENCHMARK(BM_BareViewTraffic);
BENCHMARK_CAPTURE(BM_RomToSnes, Success, kRomToSnesSuccess, Through::SilentView);
BENCHMARK_CAPTURE(BM_RomToSnes, Error, kRomToSnesError, Through::SilentView);
BENCHMARK_CAPTURE(BM_SnesToRom, Success, kSnesToRomSuccess, Through::SilentView);
BENCHMARK_CAPTURE(BM_SnesToRom, Error, kSnesToRomError, Through::SilentView);

BENCHMARK_CAPTURE(BM_RomToSnes, RecordedSuccess, kRomToSnesSuccess, Through::RecordingView);
BENCHMARK_CAPTURE(BM_RomToSnes, RecordedError, kRomToSnesError, Through::RecordingView);
BENCHMARK_CAPTURE(BM_SnesToRom, RecordedSuccess, kSnesToRomSuccess, Through::RecordingView);
BENCHMARK_CAPTURE(BM_SnesToRom, RecordedError, kSnesToRomError, Through::RecordingView);

}  // namespace
}  // namespace bankwright
