#pragma once

// Where each memory map shows the ROM to the CPU, as plain arithmetic on
// numbers: no fields, no texts, no messages. All of it is constexpr and
// inline, so the conversions get their result without a call.

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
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

// A map cuts the ROM into equal pieces and shows consecutive pieces from
// firstPiece on in banks firstBank to lastBank, each from firstAddress up:
// LoROM 32 KiB at $8000-$FFFF of a bank, HiROM 64 KiB filling it.
struct BankRegion {
  MapKind map;
  int firstBank;
  int lastBank;
  int firstPiece;
  int pieceSize;
  int firstAddress;

  [[nodiscard]] constexpr int PieceCount() const { return lastBank - firstBank + 1; }
};

//   LoRom00  ROM $000000-$1FFFFF  banks $00-$3F   ROM $200000-$2FFFFF  banks $A0-$BF
//   LoRom80  ROM $000000-$0FFFFF  banks $80-$9F   ROM $100000-$1FFFFF  banks $40-$5F
//   HiRom    ROM $000000-$3FFFFF  banks $C0-$FF
//
// The second LoROM regions are this program's own arrangement, not the
// mirrors a cartridge decodes.
inline constexpr std::array<BankRegion, 5> kBankRegions{{
    // map           banks       first piece  piece size  first address
    {MapKind::LoRom00, 0x00, 0x3F, 0, 0x8000, 0x8000},
    {MapKind::LoRom00, 0xA0, 0xBF, 64, 0x8000, 0x8000},
    {MapKind::LoRom80, 0x80, 0x9F, 0, 0x8000, 0x8000},
    {MapKind::LoRom80, 0x40, 0x5F, 32, 0x8000, 0x8000},
    {MapKind::HiRom, 0xC0, 0xFF, 0, 0x10000, 0x0000},
}};

namespace memory_map_index {

inline constexpr int kBankCount = 0x100;
inline constexpr int kMapCount = 3;

constexpr int SmallestPieceSize() {
  int smallest = kRomReach;
  for (const BankRegion& region : kBankRegions) {
    smallest = std::min(smallest, region.pieceSize);
  }
  return smallest;
}

// Each map's piece size as a shift, and the region that shows each bank and the one that
// holds each piece, none where the map shows nothing: worked out from the
// table at compile time, so a conversion looks its region up directly.
struct RegionIndex {
  int pieceShift = 0;
  std::array<const BankRegion*, kBankCount> byBank{};
  std::array<const BankRegion*, kRomReach / SmallestPieceSize()> byPiece{};
};

constexpr std::array<RegionIndex, kMapCount> IndexRegions() {
  std::array<RegionIndex, kMapCount> index{};
  for (const BankRegion& region : kBankRegions) {
    RegionIndex& ofMap = index[static_cast<std::size_t>(region.map)];
    ofMap.pieceShift = std::countr_zero(static_cast<unsigned int>(region.pieceSize));
    for (int step = 0; step < region.PieceCount(); ++step) {
      ofMap.byBank[static_cast<std::size_t>(region.firstBank + step)] = &region;
      ofMap.byPiece[static_cast<std::size_t>(region.firstPiece + step)] = &region;
    }
  }
  return index;
}

// Pieces are powers of two, so a shift finds the piece of an offset.
static_assert(std::ranges::all_of(kBankRegions, [](const BankRegion& region) {
  return std::has_single_bit(static_cast<unsigned int>(region.pieceSize));
}));

inline constexpr std::array<RegionIndex, kMapCount> kRegionIndex = IndexRegions();

constexpr const RegionIndex& IndexOf(MapKind map) { return kRegionIndex[static_cast<std::size_t>(map)]; }

}  // namespace memory_map_index

// $010000 under LoRom00 is $02:8000; under HiRom $C1:0000.
[[nodiscard]] constexpr std::variant<SnesAddress, OffsetError> SnesAddressOf(MapKind map, int romOffset) {
  if (romOffset < 0) {
    return OffsetError::InHeader;
  }
  if (romOffset >= kRomReach) {
    return OffsetError::PastReach;
  }
  const memory_map_index::RegionIndex& index = memory_map_index::IndexOf(map);
  const int piece = romOffset >> index.pieceShift;
  const BankRegion* region = index.byPiece[static_cast<std::size_t>(piece)];
  if (region == nullptr) {
    return OffsetError::PastMapEnd;
  }
  const int withinPiece = romOffset - piece * region->pieceSize;
  return SnesAddress{region->firstBank + piece - region->firstPiece, region->firstAddress + withinPiece};
}

// The inverse: $02:8000 under LoRom00 is ROM offset $010000.
[[nodiscard]] constexpr std::variant<int, AddressError> RomOffsetOf(MapKind map, SnesAddress snes) {
  if (snes.bank < 0 || snes.bank >= memory_map_index::kBankCount) {
    return AddressError::BankOutsideMap;
  }
  const BankRegion* region = memory_map_index::IndexOf(map).byBank[static_cast<std::size_t>(snes.bank)];
  if (region == nullptr) {
    return AddressError::BankOutsideMap;
  }
  if (snes.address < region->firstAddress) {
    return AddressError::AddressBelowRom;
  }
  const int piece = region->firstPiece + snes.bank - region->firstBank;
  return piece * region->pieceSize + snes.address - region->firstAddress;
}

}  // namespace bankwright
