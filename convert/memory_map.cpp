#include "convert/memory_map.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace bankwright {
namespace {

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
constexpr std::array<BankRegion, 5> kBankRegions{{
    // map           banks       first piece  piece size  first address
    {MapKind::LoRom00, 0x00, 0x3F, 0, 0x8000, 0x8000},
    {MapKind::LoRom00, 0xA0, 0xBF, 64, 0x8000, 0x8000},
    {MapKind::LoRom80, 0x80, 0x9F, 0, 0x8000, 0x8000},
    {MapKind::LoRom80, 0x40, 0x5F, 32, 0x8000, 0x8000},
    {MapKind::HiRom, 0xC0, 0xFF, 0, 0x10000, 0x0000},
}};

constexpr int kBankCount = 0x100;
constexpr int kMapCount = 3;

constexpr int SmallestPieceSize() {
  int smallest = kRomReach;
  for (const BankRegion& region : kBankRegions) {
    smallest = std::min(smallest, region.pieceSize);
  }
  return smallest;
}

// Each map's piece size, and the region that shows each bank and the one that
// holds each piece, none where the map shows nothing: worked out from the
// table at compile time, so a conversion looks its region up directly.
struct RegionIndex {
  int pieceSize = 0;
  std::array<const BankRegion*, kBankCount> byBank{};
  std::array<const BankRegion*, kRomReach / SmallestPieceSize()> byPiece{};
};

constexpr std::array<RegionIndex, kMapCount> IndexRegions() {
  std::array<RegionIndex, kMapCount> index{};
  for (const BankRegion& region : kBankRegions) {
    RegionIndex& ofMap = index[static_cast<std::size_t>(region.map)];
    ofMap.pieceSize = region.pieceSize;
    for (int step = 0; step < region.PieceCount(); ++step) {
      ofMap.byBank[static_cast<std::size_t>(region.firstBank + step)] = &region;
      ofMap.byPiece[static_cast<std::size_t>(region.firstPiece + step)] = &region;
    }
  }
  return index;
}

constexpr std::array<RegionIndex, kMapCount> kRegionIndex = IndexRegions();

const RegionIndex& IndexOf(MapKind map) { return kRegionIndex[static_cast<std::size_t>(map)]; }

}  // namespace

std::variant<SnesAddress, OffsetError> SnesAddressOf(MapKind map, int romOffset) {
  if (romOffset < 0) {
    return OffsetError::InHeader;
  }
  if (romOffset >= kRomReach) {
    return OffsetError::PastReach;
  }
  const RegionIndex& index = IndexOf(map);
  const int piece = romOffset / index.pieceSize;
  const BankRegion* region = index.byPiece[static_cast<std::size_t>(piece)];
  if (region == nullptr) {
    return OffsetError::PastMapEnd;
  }
  return SnesAddress{region->firstBank + piece - region->firstPiece,
                     region->firstAddress + romOffset % index.pieceSize};
}

std::variant<int, AddressError> RomOffsetOf(MapKind map, SnesAddress snes) {
  if (snes.bank < 0 || snes.bank >= kBankCount) {
    return AddressError::BankOutsideMap;
  }
  const BankRegion* region = IndexOf(map).byBank[static_cast<std::size_t>(snes.bank)];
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
