#include "convert/memory_map.h"

#include <array>
#include <optional>

namespace bankwright {
namespace {

// A map cuts the ROM into equal pieces and shows each in one bank: LoROM
// shows 32 KiB at $8000-$FFFF of a bank, HiROM 64 KiB filling it.
struct PieceLayout {
  int pieceSize;
  int firstAddress;
};

constexpr PieceLayout LayoutOf(MapKind map) {
  return IsLoRom(map) ? PieceLayout{0x8000, 0x8000} : PieceLayout{0x10000, 0x0000};
}

// Consecutive pieces from firstPiece on lie in banks firstBank to lastBank.
//
//   LoRom00  ROM $000000-$1FFFFF  banks $00-$3F   ROM $200000-$2FFFFF  banks $A0-$BF
//   LoRom80  ROM $000000-$0FFFFF  banks $80-$9F   ROM $100000-$1FFFFF  banks $40-$5F
//   HiRom    ROM $000000-$3FFFFF  banks $C0-$FF
//
// The second LoROM regions are this program's own arrangement, not the
// mirrors a cartridge decodes.
struct BankRegion {
  MapKind map;
  int firstBank;
  int lastBank;
  int firstPiece;

  [[nodiscard]] constexpr int PieceCount() const { return lastBank - firstBank + 1; }
};

constexpr std::array<BankRegion, 5> kBankRegions{{
    {MapKind::LoRom00, 0x00, 0x3F, 0},
    {MapKind::LoRom00, 0xA0, 0xBF, 64},
    {MapKind::LoRom80, 0x80, 0x9F, 0},
    {MapKind::LoRom80, 0x40, 0x5F, 32},
    {MapKind::HiRom, 0xC0, 0xFF, 0},
}};

std::optional<BankRegion> RegionHoldingPiece(MapKind map, int piece) {
  for (const BankRegion& region : kBankRegions) {
    if (region.map == map && piece >= region.firstPiece &&
        piece < region.firstPiece + region.PieceCount()) {
      return region;
    }
  }
  return std::nullopt;
}

std::optional<BankRegion> RegionHoldingBank(MapKind map, int bank) {
  for (const BankRegion& region : kBankRegions) {
    if (region.map == map && bank >= region.firstBank && bank <= region.lastBank) {
      return region;
    }
  }
  return std::nullopt;
}

}  // namespace

std::variant<SnesAddress, OffsetError> SnesAddressOf(MapKind map, int romOffset) {
  if (romOffset < 0) {
    return OffsetError::InHeader;
  }
  if (romOffset >= kRomReach) {
    return OffsetError::PastReach;
  }
  const PieceLayout layout = LayoutOf(map);
  const int piece = romOffset / layout.pieceSize;
  const std::optional<BankRegion> region = RegionHoldingPiece(map, piece);
  if (!region) {
    return OffsetError::PastMapEnd;
  }
  return SnesAddress{region->firstBank + piece - region->firstPiece,
                     layout.firstAddress + romOffset % layout.pieceSize};
}

std::variant<int, AddressError> RomOffsetOf(MapKind map, SnesAddress snes) {
  const std::optional<BankRegion> region = RegionHoldingBank(map, snes.bank);
  if (!region) {
    return AddressError::BankOutsideMap;
  }
  const PieceLayout layout = LayoutOf(map);
  if (snes.address < layout.firstAddress) {
    return AddressError::AddressBelowRom;
  }
  const int piece = region->firstPiece + snes.bank - region->firstBank;
  return piece * layout.pieceSize + snes.address - layout.firstAddress;
}

}  // namespace bankwright
