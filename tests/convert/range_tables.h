#pragma once

// Which inputs each map accepts and what it says of the rest, as documented
// for users: file offsets for RomToSnes, SNES banks for SnesToRom.

#include <optional>
#include <span>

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

}  // namespace bankwright
