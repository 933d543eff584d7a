#pragma once

// Helpers for tests that walk whole input spaces.

#include <optional>
#include <ostream>
#include <string>

#include "convert/conversion.h"
#include "range_tables.h"

namespace bankwright {

// Upper-case hex, zero-padded to `width` digits, made independently of the
// program's own formatting.
[[nodiscard]] std::string UpperHex(int value, int width);

// The row of the file offset table that holds this offset.
[[nodiscard]] const FileOffsetRange& FileOffsetRangeOf(MapKind map, bool header, int fileOffset);

// The accepted or rejected bank run that holds this bank.
[[nodiscard]] const AcceptedBanks* AcceptedBanksOf(MapKind map, int bank);
[[nodiscard]] const RejectedBanks* RejectedBanksOf(MapKind map, int bank);

struct Settings {
  MapKind map;
  bool header;
};

[[nodiscard]] std::string SettingsName(const Settings& settings);
void PrintTo(const Settings& settings, std::ostream* out);

inline constexpr Settings kAllSettings[] = {
    {MapKind::LoRom00, false}, {MapKind::LoRom00, true}, {MapKind::LoRom80, false},
    {MapKind::LoRom80, true},  {MapKind::HiRom, false},  {MapKind::HiRom, true},
};

}  // namespace bankwright
