/*
 * The rows of the documented range tables are checked against the real conversions at the places
 * where a mistake is likeliest, the first and last value of each range. Two small helpers turn
 * numbers into field texts, run a conversion and return its events. File offsets are also tried
 * just outside each row, and a final walk over all banks checks the two bank tables against each
 * other as well as against SnesToRom.
 */
#include <gtest/gtest.h>

#include <vector>

#include "convert/conversion.h"
#include "expected_events.h"
#include "input_ranges.h"
#include "tests/quoted_texts.h"

namespace bankwright {
namespace {

// The largest value the two input fields can hold, FF and FFFF.
constexpr int kLargestFileOffset = 0xFFFFFF;

// The upper 8 bits go to the bank field and the lower 16 to the address field: 0x3001FF is entered
// as "30" and "01FF".
std::vector<ViewEvent> RunRomToSnes(MapKind map, bool header, int fileOffset) {
  return EventsOfRun(RomToSnes, {map, header, UpperHex(fileOffset >> 16, 2), UpperHex(fileOffset & 0xFFFF, 4)},
                     FieldId::Text1, FieldId::Text2);
}

std::vector<ViewEvent> RunSnesToRom(MapKind map, bool header, int bank, int address) {
  return EventsOfRun(SnesToRom, {map, header, UpperHex(bank, 2), UpperHex(address, 4)}, FieldId::Text3,
                     FieldId::Text4);
}

TEST(RomToSnesRanges, EveryRowHoldsAtItsEdgesAndEndsWhereTheNextBegins) {
  for (const FileOffsetRange& row : FileOffsetRanges()) {
    // The values just outside belong to the neighbouring rows. For HiROM with a header, 0x4001FF
    // still converts and 0x400200 must give the message of the next row.
    for (const int fileOffset : {row.first - 1, row.first, row.last, row.last + 1}) {
      // The outermost rows have no neighbour on one side, and the lookup would throw for such an
      // offset.
      if (fileOffset < 0 || fileOffset > kLargestFileOffset) {
        continue;
      }
      // Looked up afresh and not taken from `row`, since two of the four offsets may lie in
      // another row.
      const FileOffsetRange& expected = FileOffsetRangeOf(row.map, row.header, fileOffset);
      const std::vector<ViewEvent> events = RunRomToSnes(row.map, row.header, fileOffset);
      const std::string where = SettingsName({row.map, row.header}) + " at $" + UpperHex(fileOffset, 6);
      if (expected.message) {
        EXPECT_EQ(events, Rejected(*expected.message, FieldId::Text1)) << where;
      } else {
        // The assertion must come before events[0] is read, because it ends the test when the list
        // is empty.
        ASSERT_EQ(events.size(), 2u) << where;
        EXPECT_TRUE(std::holds_alternative<FieldWritten>(events[0])) << where;
      }
    }
  }
}

TEST(SnesToRomRanges, AcceptedBanksGiveTheDocumentedFileOffsetsAtTheirEdges) {
  for (const AcceptedBanks& row : AcceptedBankRanges()) {
    for (const bool header : {false, true}) {
      const int shift = header ? 0x200 : 0;
      const std::string where = SettingsName({row.map, header}) + " banks $" + UpperHex(row.firstBank, 2);
      const int first = row.firstFileOffset + shift;
      const int last = row.lastFileOffset + shift;
      // The bank is the last write under LoROM and HiROM alike, so back() finds it whether or not
      // Text5 was written first.
      EXPECT_EQ(RunSnesToRom(row.map, header, row.firstBank, row.firstAddress).back(),
                ViewEvent(FieldWritten{FieldId::Text1, UpperHex(first >> 16, 2)}))
          << where;
      // With a header, LoRom00 bank BF ends at 0x2FFFFF + 0x200 = 0x3001FF, so the last two writes
      // must be "01FF" and "30".
      const std::vector<ViewEvent> lastEvents = RunSnesToRom(row.map, header, row.lastBank, 0xFFFF);
      ASSERT_GE(lastEvents.size(), 2u) << where;
      EXPECT_EQ(lastEvents[lastEvents.size() - 2],
                ViewEvent(FieldWritten{FieldId::Text2, UpperHex(last & 0xFFFF, 4)}))
          << where;
      EXPECT_EQ(lastEvents.back(), ViewEvent(FieldWritten{FieldId::Text1, UpperHex(last >> 16, 2)}))
          << where;
      // HiROM banks start at address 0, so there is no lower address to reject. Under LoROM, 7FFF
      // in a good bank must blame the address field.
      if (row.firstAddress > 0) {
        EXPECT_EQ(RunSnesToRom(row.map, header, row.firstBank, row.firstAddress - 1),
                  Rejected(quoted::kAddress, FieldId::Text4))
            << where;
      }
    }
  }
}

TEST(SnesToRomRanges, RejectedBanksGiveTheirMessageAtTheirEdges) {
  for (const RejectedBanks& row : RejectedBankRanges()) {
    for (const int bank : {row.firstBank, row.lastBank}) {
      // Under LoROM, address 0000 is invalid too, yet the bank's message is expected: the bank is
      // judged before the address.
      for (const int address : {0x0000, 0x8000}) {
        EXPECT_EQ(RunSnesToRom(row.map, true, bank, address), Rejected(row.message, FieldId::Text3))
            << SettingsName({row.map, true}) << " at $" << UpperHex(bank, 2) << ":"
            << UpperHex(address, 4);
      }
    }
  }
}

TEST(SnesToRomRanges, EveryBankIsEitherAcceptedOrRejectedWithItsMessage) {
  for (const Settings& settings : kAllSettings) {
    for (int bank = 0; bank <= 0xFF; ++bank) {
      const AcceptedBanks* accepted = AcceptedBanksOf(settings.map, bank);
      const RejectedBanks* rejected = RejectedBanksOf(settings.map, bank);
      // Exactly one of the two pointers must be null. Stopping here also keeps a bank found in
      // neither table from being treated as accepted.
      ASSERT_NE(accepted == nullptr, rejected == nullptr) << "bank tables overlap or leave a gap";
      // Address 8000 is valid under all three maps, so the bank alone decides the outcome.
      const std::vector<ViewEvent> events = RunSnesToRom(settings.map, settings.header, bank, 0x8000);
      if (rejected) {
        EXPECT_EQ(events, Rejected(rejected->message, FieldId::Text3))
            << SettingsName(settings) << " bank $" << UpperHex(bank, 2);
      } else {
        EXPECT_TRUE(std::holds_alternative<FieldWritten>(events.front()))
            << SettingsName(settings) << " bank $" << UpperHex(bank, 2);
      }
    }
  }
}

}  // namespace
}  // namespace bankwright
