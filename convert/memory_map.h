#pragma once

// Where each memory map shows the ROM to the CPU, as plain arithmetic on
// numbers: no fields, no texts, no messages.

#include <variant>

#include "convert/conversion.h"

namespace bankwright {

// A copier header in front of the ROM proper shifts every file offset.
inline constexpr int kHeaderSize = 0x200;

// The most ROM any of the maps can show: 4 MiB.
inline constexpr int kRomReach = 0x400000;

struct SnesAddress {
  int bank;     // $00 to $FF
  int address;  // $0000 to $FFFF within the bank
  bool operator==(const SnesAddress&) const = default;
};

enum class OffsetError {
  InHeader,    // before the ROM proper: the byte belongs to the header
  PastReach,   // 4 MiB or more into the ROM
  PastMapEnd,  // within 4 MiB but beyond the banks of the map
};

enum class AddressError {
  BankOutsideMap,
  AddressBelowRom,  // LoROM banks show ROM only from $8000 up
};

[[nodiscard]] constexpr bool IsLoRom(MapKind map) { return map != MapKind::HiRom; }

// The offset within the ROM proper of a file offset: negative inside the header.
[[nodiscard]] constexpr int RomOffsetOfFileOffset(int fileOffset, bool header) {
  return header ? fileOffset - kHeaderSize : fileOffset;
}

[[nodiscard]] constexpr int FileOffsetOfRomOffset(int romOffset, bool header) {
  return header ? romOffset + kHeaderSize : romOffset;
}

// $010000 under LoRom00 is $02:8000; under HiRom $C1:0000.
[[nodiscard]] std::variant<SnesAddress, OffsetError> SnesAddressOf(MapKind map, int romOffset);

// The inverse: $02:8000 under LoRom00 is ROM offset $010000.
[[nodiscard]] std::variant<int, AddressError> RomOffsetOf(MapKind map, SnesAddress snes);

}  // namespace bankwright
