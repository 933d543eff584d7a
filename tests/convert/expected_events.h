#pragma once

// What a conversion is expected to do to its view, written as the list of
// events a RecordingView records; one row of a conversion's case table and
// the check that runs it.

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "convert/conversion.h"
#include "test_support/recording_view.h"

namespace bankwright {

void PrintTo(FieldId field, std::ostream* out);
void PrintTo(const FieldWritten& event, std::ostream* out);
void PrintTo(const MessageBoxShown& event, std::ostream* out);
void PrintTo(const FocusMoved& event, std::ostream* out);

// One error box titled "Error", then the focus to the field to correct.
[[nodiscard]] std::vector<ViewEvent> Rejected(std::string_view message, FieldId focus);

// RomToSnes's two writes: the SNES bank, then the address.
[[nodiscard]] std::vector<ViewEvent> WroteSnes(std::string bank, std::string address);

// SnesToRom's writes: the unpadded ROM offset into Text5 under LoROM only,
// then the low word, then the bank.
[[nodiscard]] std::vector<ViewEvent> WroteRom(std::string bank, std::string lowWord);
[[nodiscard]] std::vector<ViewEvent> WroteRom(std::string bank, std::string lowWord,
                                              std::string scratch);

struct ConversionCase {
  MapKind map;
  bool header;
  std::string high;  // the two-character input field
  std::string low;   // the four-character input field
  std::vector<ViewEvent> expected;
};

// Runs the conversion with stale texts in every other field and checks the
// events it caused; after an error, also that no field's text changed.
void ExpectConversion(Conversion conversion, FieldId highField, FieldId lowField,
                      const ConversionCase& row);

}  // namespace bankwright
