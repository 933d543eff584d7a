// Nanoseconds per conversion through the in-memory view, for one success and
// one error of each direction.

#include <benchmark/benchmark.h>

#include <string>

#include "convert/conversion.h"
#include "convert/memory_view.h"

namespace bankwright {
namespace {

struct BenchInput {
  MapKind map;
  bool header;
  std::string high;
  std::string low;
};

using Conversion = void (*)(ConversionView&);

void MeasureConversion(benchmark::State& state, Conversion conversion, FieldId highField,
                       FieldId lowField, const BenchInput& input) {
  MemoryView view(input.map, input.header);
  view.Fill(highField, input.high);
  view.Fill(lowField, input.low);
  for (auto _ : state) {
    conversion(view);
    benchmark::DoNotOptimize(view.Events().data());
    // Keeps the record from growing; its storage stays.
    view.ForgetEvents();
  }
}

void BM_RomToSnes(benchmark::State& state, const BenchInput& input) {
  MeasureConversion(state, RomToSnes, FieldId::Text1, FieldId::Text2, input);
}

void BM_SnesToRom(benchmark::State& state, const BenchInput& input) {
  MeasureConversion(state, SnesToRom, FieldId::Text3, FieldId::Text4, input);
}

// $01:0200 in a file with header is $02:8000 under LoRom00, and back.
BENCHMARK_CAPTURE(BM_RomToSnes, Success, BenchInput{MapKind::LoRom00, true, "01", "0200"});
BENCHMARK_CAPTURE(BM_RomToSnes, Error, BenchInput{MapKind::LoRom00, true, "0G", "0200"});
BENCHMARK_CAPTURE(BM_SnesToRom, Success, BenchInput{MapKind::LoRom00, true, "02", "8000"});
// Bank $40 lies outside both LoRom00 regions.
BENCHMARK_CAPTURE(BM_SnesToRom, Error, BenchInput{MapKind::LoRom00, true, "40", "8000"});

}  // namespace
}  // namespace bankwright
