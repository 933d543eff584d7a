/*
 * The lookups scan the range tables from the top and give the first row that fits, as the row
 * itself and not a copy. Both ends of a run count as inside it. A file offset with no row throws,
 * while a bank with no row gives nullptr, since it may belong to the other table.
 */
#include "walk.h"

#include <cstdio>
#include <stdexcept>

#include "convert/memory_map.h"
#include "view_events.h"

namespace bankwright {

// The width is a minimum: UpperHex(0x2A, 4) gives "002A", and UpperHex(0x123, 2) still gives
// "123".
std::string UpperHex(int value, int width) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%0*X", width, static_cast<unsigned int>(value));
  return buffer;
}

const FileOffsetRange& FileOffsetRangeOf(MapKind map, bool header, int fileOffset) {
  for (const FileOffsetRange& row : FileOffsetRanges()) {
    if (row.map == map && row.header == header && fileOffset >= row.first &&
        fileOffset <= row.last) {
      return row;
    }
  }
  throw std::logic_error("the file offset table has a gap");
}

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

std::string SettingsName(const Settings& settings) {
  return std::string(MemoryMapOf(settings.map).name) + (settings.header ? "WithHeader" : "WithoutHeader");
}

void PrintTo(const Settings& settings, std::ostream* out) { *out << SettingsName(settings); }

}  // namespace bankwright
