#pragma once

// Which inputs each map accepts and what it says of the rest, as documented
// for users: file offsets for RomToSnes, SNES banks for SnesToRom. With them,
// what the tests that walk whole input spaces look rows up and name cases by.

#include <optional>
#include <ostream>
#include <span>
#include <string>

#include "convert/conversion.h"

namespace bankwright {

struct FileOffsetRange {
  MapKind map;
  bool header;
  int first;
  int last;
  std::optional<const char*> message;  // none: the offsets are converted
};

[[nodiscard]] std::span<const FileOffsetRange> FileOffsetRanges();

// A run of banks SnesToRom accepts, from $8000 up under LoROM, from $0000
// under HiROM, and the file offsets they give.
struct AcceptedBanks {
  MapKind map;
  int firstBank;
  int lastBank;
  int firstAddress;
  int firstFileOffset;  // of firstBank:firstAddress without the header
  int lastFileOffset;   // of lastBank:FFFF without the header
};

[[nodiscard]] std::span<const AcceptedBanks> AcceptedBankRanges();

struct RejectedBanks {
  MapKind map;
  int firstBank;
  int lastBank;
  const char* message;
};

[[nodiscard]] std::span<const RejectedBanks> RejectedBankRanges();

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
