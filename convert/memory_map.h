#pragma once

// The three memory maps, a row each with everything that differs between
// them, and where each shows the ROM to the CPU as plain arithmetic on numbers.

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "convert/conversion.h"
#include "convert/messages.h"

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

// The offset within the ROM proper of a file offset: negative inside the header.
[[nodiscard]] constexpr int RomOffsetOfFileOffset(int fileOffset, bool header) {
  return header ? fileOffset - kHeaderSize : fileOffset;
}

[[nodiscard]] constexpr int FileOffsetOfRomOffset(int romOffset, bool header) {
  return header ? romOffset + kHeaderSize : romOffset;
}

// How a map's banks show the ROM: in pieces of one size, each from an
// address of its bank up.
struct BankLayout {
  int pieceSize;
  int firstAddress;
  bool operator==(const BankLayout&) const = default;
};

// LoROM 32 KiB at $8000-$FFFF of a bank, HiROM 64 KiB filling it.
inline constexpr BankLayout kLoRomBanks{0x8000, 0x8000};
inline constexpr BankLayout kHiRomBanks{0x10000, 0x0000};

// Consecutive pieces from firstPiece on, shown in banks firstBank to lastBank.
struct BankRegion {
  int firstBank;
  int lastBank;
  int firstPiece;

  [[nodiscard]] constexpr int PieceCount() const { return lastBank - firstBank + 1; }
};

// A message that names a file offset, which moves with the header.
struct ByHeader {
  const std::string& withoutHeader;
  const std::string& withHeader;

  [[nodiscard]] constexpr const std::string& For(bool header) const {
    return header ? withHeader : withoutHeader;
  }
};

inline constexpr ByHeader kPastReachMessage{messages::kOffsetTooBig, messages::kOffsetTooBigWithHeader};

struct MemoryMap {
  MapKind kind;
  std::string_view name;  // in reports
  BankLayout banks;
  std::span<const BankRegion> regions;  // in the order they hold the ROM
  ByHeader pastEndMessage;                // a file offset beyond its banks
  const std::string& bankOutsideMessage;  // a bank it does not show
};

//   LoRom00  ROM $000000-$1FFFFF  banks $00-$3F   ROM $200000-$2FFFFF  banks $A0-$BF
//   LoRom80  ROM $000000-$0FFFFF  banks $80-$9F   ROM $100000-$1FFFFF  banks $40-$5F
//   HiRom    ROM $000000-$3FFFFF  banks $C0-$FF
//
// The second LoROM regions are this program's own arrangement, not the
// mirrors a cartridge decodes. In the order of MapKind;
// HiROM's banks end where the 4 MiB reach does, so it has that message.
// Each region: first bank, last bank, first piece.
inline constexpr std::array kLoRom00Regions{BankRegion{0x00, 0x3F, 0}, BankRegion{0xA0, 0xBF, 64}};
inline constexpr std::array kLoRom80Regions{BankRegion{0x80, 0x9F, 0}, BankRegion{0x40, 0x5F, 32}};
inline constexpr std::array kHiRomRegions{BankRegion{0xC0, 0xFF, 0}};
inline constexpr std::array kMemoryMaps{
    MemoryMap{.kind = MapKind::LoRom00, .name = "LoRom00", .banks = kLoRomBanks,
              .regions = kLoRom00Regions,
              .pastEndMessage = {messages::kLoRom00OffsetLimit, messages::kLoRom00OffsetLimitWithHeader},
              .bankOutsideMessage = messages::kLoRom00BankOutside},
    MemoryMap{.kind = MapKind::LoRom80, .name = "LoRom80", .banks = kLoRomBanks,
              .regions = kLoRom80Regions,
              .pastEndMessage = {messages::kLoRom80OffsetLimit, messages::kLoRom80OffsetLimitWithHeader},
              .bankOutsideMessage = messages::kLoRom80BankOutside},
    MemoryMap{.kind = MapKind::HiRom, .name = "HiRom", .banks = kHiRomBanks,
              .regions = kHiRomRegions,
              .pastEndMessage = kPastReachMessage,
              .bankOutsideMessage = messages::kHiRomBankTooLow},
};

static_assert(std::ranges::all_of(kMemoryMaps, [](const MemoryMap& map) {
  return &map == &kMemoryMaps[static_cast<std::size_t>(map.kind)];
}));

[[nodiscard]] constexpr const MemoryMap& MemoryMapOf(MapKind kind) {
  return kMemoryMaps[static_cast<std::size_t>(kind)];
}

// LoROM runs of SnesToRom also leave the ROM offset behind.
[[nodiscard]] constexpr bool IsLoRom(const MemoryMap& map) { return map.banks == kLoRomBanks; }

// $010000 under LoRom00 is $02:8000; under HiRom $C1:0000.
[[nodiscard]] constexpr std::variant<SnesAddress, OffsetError> SnesAddressOf(const MemoryMap& map,
                                                                            int romOffset) {
  if (romOffset < 0) {
    return OffsetError::InHeader;
  }
  if (romOffset >= kRomReach) {
    return OffsetError::PastReach;
  }
  // At most two regions: a search is as quick as any index (see
  // docs/performance.md).
  const int piece = romOffset / map.banks.pieceSize;
  for (const BankRegion& region : map.regions) {
    if (piece >= region.firstPiece && piece < region.firstPiece + region.PieceCount()) {
      const int withinPiece = romOffset - piece * map.banks.pieceSize;
      return SnesAddress{region.firstBank + piece - region.firstPiece, map.banks.firstAddress + withinPiece};
    }
  }
  return OffsetError::PastMapEnd;
}

// The inverse: $02:8000 under LoRom00 is ROM offset $010000.
[[nodiscard]] constexpr std::variant<int, AddressError> RomOffsetOf(const MemoryMap& map, SnesAddress snes) {
  for (const BankRegion& region : map.regions) {
    if (snes.bank >= region.firstBank && snes.bank <= region.lastBank) {
      if (snes.address < map.banks.firstAddress) {
        return AddressError::AddressBelowRom;
      }
      const int piece = region.firstPiece + snes.bank - region.firstBank;
      return piece * map.banks.pieceSize + snes.address - map.banks.firstAddress;
    }
  }
  return AddressError::BankOutsideMap;
}

}  // namespace bankwright
