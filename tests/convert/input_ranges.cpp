/*
 * These are the expected results that the conversion tests compare against, held as constant
 * tables of file offsets and banks for each map. The lookup functions scan a table from the top
 * for the row whose map, and header where it matters, match and whose inclusive range holds the
 * value. Results point into the static tables, so callers may keep them. UpperHex and SettingsName
 * turn the same values into field texts and test names.
 */
#include "input_ranges.h"

#include <array>
#include <cstdio>
#include <stdexcept>

#include "convert/memory_map.h"
#include "tests/quoted_texts.h"

namespace bankwright {
namespace {

using enum MapKind;
// An empty optional marks a range that is converted, which keeps it apart from the ranges that
// carry an error text.
constexpr std::optional<const char*> kConverted;

// For each map and header setting the rows run from 0 to 0xFFFFFF without gap or overlap, and a
// changed edge must move in both neighbours. The header shifts the upper limits by 0x200: 0x2FFFFF
// becomes 0x3001FF.
constexpr std::array kFileOffsetRanges{
    FileOffsetRange{HiRom, false, 0x000000, 0x3FFFFF, kConverted},
    FileOffsetRange{HiRom, false, 0x400000, 0xFFFFFF, quoted::kTooBig},
    FileOffsetRange{HiRom, true, 0x000000, 0x0001FF, quoted::kTooSmall},
    FileOffsetRange{HiRom, true, 0x000200, 0x4001FF, kConverted},
    FileOffsetRange{HiRom, true, 0x400200, 0xFFFFFF, quoted::kTooBigHeader},
    FileOffsetRange{LoRom00, false, 0x000000, 0x2FFFFF, kConverted},
    FileOffsetRange{LoRom00, false, 0x300000, 0x3FFFFF, quoted::kBeyond2FFFFF},
    FileOffsetRange{LoRom00, false, 0x400000, 0xFFFFFF, quoted::kTooBig},
    FileOffsetRange{LoRom00, true, 0x000000, 0x0001FF, quoted::kTooSmall},
    FileOffsetRange{LoRom00, true, 0x000200, 0x3001FF, kConverted},
    FileOffsetRange{LoRom00, true, 0x300200, 0x4001FF, quoted::kBeyond3001FF},
    FileOffsetRange{LoRom00, true, 0x400200, 0xFFFFFF, quoted::kTooBigHeader},
    FileOffsetRange{LoRom80, false, 0x000000, 0x1FFFFF, kConverted},
    FileOffsetRange{LoRom80, false, 0x200000, 0x3FFFFF, quoted::kBeyond1FFFFF},
    FileOffsetRange{LoRom80, false, 0x400000, 0xFFFFFF, quoted::kTooBig},
    FileOffsetRange{LoRom80, true, 0x000000, 0x0001FF, quoted::kTooSmall},
    FileOffsetRange{LoRom80, true, 0x000200, 0x2001FF, kConverted},
    FileOffsetRange{LoRom80, true, 0x200200, 0x4001FF, quoted::kBeyond2001FF},
    FileOffsetRange{LoRom80, true, 0x400200, 0xFFFFFF, quoted::kTooBigHeader},
};

// A LoROM bank contributes 0x8000 bytes, so the 64 banks 00 to 3F cover 0x200000 bytes, offsets 0
// to 0x1FFFFF. A HiROM bank contributes 0x10000.
constexpr std::array kAcceptedBanks{
    AcceptedBanks{LoRom00, 0x00, 0x3F, 0x8000, 0x000000, 0x1FFFFF},
    AcceptedBanks{LoRom00, 0xA0, 0xBF, 0x8000, 0x200000, 0x2FFFFF},
    AcceptedBanks{LoRom80, 0x80, 0x9F, 0x8000, 0x000000, 0x0FFFFF},
    AcceptedBanks{LoRom80, 0x40, 0x5F, 0x8000, 0x100000, 0x1FFFFF},
    AcceptedBanks{HiRom, 0xC0, 0xFF, 0x0000, 0x000000, 0x3FFFFF},
};

// Together with kAcceptedBanks these rows place each bank from 00 to FF in exactly one table per
// map.
constexpr std::array kRejectedBanks{
    RejectedBanks{LoRom00, 0x40, 0x9F, quoted::kRegion00},
    RejectedBanks{LoRom00, 0xC0, 0xFF, quoted::kRegion00},
    RejectedBanks{LoRom80, 0x00, 0x3F, quoted::kRegion80},
    RejectedBanks{LoRom80, 0x60, 0x7F, quoted::kRegion80},
    RejectedBanks{LoRom80, 0xA0, 0xFF, quoted::kRegion80},
    RejectedBanks{HiRom, 0x00, 0xBF, quoted::kNotHighEnough},
};

}  // namespace

std::span<const FileOffsetRange> FileOffsetRanges() { return kFileOffsetRanges; }
std::span<const AcceptedBanks> AcceptedBankRanges() { return kAcceptedBanks; }
std::span<const RejectedBanks> RejectedBankRanges() { return kRejectedBanks; }

// The width is a minimum: UpperHex(0x1F, 4) gives "001F", but UpperHex(0x123, 2) gives "123".
std::string UpperHex(int value, int width) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%0*X", width, static_cast<unsigned int>(value));
  return buffer;
}

// An offset outside 0 to 0xFFFFFF matches no row and ends in the exception too.
const FileOffsetRange& FileOffsetRangeOf(MapKind map, bool header, int fileOffset) {
  for (const FileOffsetRange& row : FileOffsetRanges()) {
    if (row.map == map && row.header == header && fileOffset >= row.first &&
        fileOffset <= row.last) {
      return row;
    }
  }
  throw std::logic_error("the file offset table has a gap");
}

// Null means that the map doesn't accept the bank, which callers use as an answer and not as a
// failure.
const AcceptedBanks* AcceptedBanksOf(MapKind map, int bank) {
  for (const AcceptedBanks& row : AcceptedBankRanges()) {
    if (row.map == map && bank >= row.firstBank && bank <= row.lastBank) {
      return &row;
    }
  }
  return nullptr;
}

const RejectedBanks* RejectedBanksOf(MapKind map, int bank) {
  for (const RejectedBanks& row : RejectedBankRanges()) {
    if (row.map == map && bank >= row.firstBank && bank <= row.lastBank) {
      return &row;
    }
  }
  return nullptr;
}

// The result also serves as a parameterized test name, so it has to be unique per setting and
// limited to characters GoogleTest allows there.
std::string SettingsName(const Settings& settings) {
  return std::string(MemoryMapOf(settings.map).name) + (settings.header ? "WithHeader" : "WithoutHeader");
}

void PrintTo(const Settings& settings, std::ostream* out) { *out << SettingsName(settings); }

}  // namespace bankwright
