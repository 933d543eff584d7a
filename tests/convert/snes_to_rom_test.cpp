/*
 * SnesToRom is checked here against a hand-written table that gives a bank, an address and the
 * exact events they must cause. Good rows expect the file offset as low word and bank, preceded
 * under LoROM by the offset before the header is added; bad rows expect one error and the field to
 * correct. The single test feeds each row to ExpectConversion. Rows lie at the ends of the bank
 * runs and where adding the header carries into the next bank.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "convert/conversion.h"
#include "expected_events.h"
#include "tests/quoted_texts.h"

namespace bankwright {
namespace {

using enum MapKind;
// These name the row's header flag; with it set, 0x200 is added to the offset written to Text2 and
// Text1 but not to the one in Text5.
constexpr bool kHeader = true;
constexpr bool kNoHeader = false;

// The message depends on the map, so each row passes its own, while the focus goes to the bank
// field in all of them.
std::vector<ViewEvent> BankError(const char* message) { return Rejected(message, FieldId::Text3); }
// Applies to LoROM addresses below 8000 in a bank that is itself accepted; HiROM rows have no such
// lower limit.
std::vector<ViewEvent> AddressError() { return Rejected(quoted::kAddress, FieldId::Text4); }

// LoROM offsets are the bank's position times 0x8000 plus the address less 0x8000. LoRom00 02:8000
// gives 0x10000, written as "10000", and the header makes it 0x10200, split into "01" and "0200".
// Bank A0 follows 3F, so it is position 0x40 and starts at 0x200000. Under LoRom80, bank 40
// follows 9F and starts at 0x100000. HiROM subtracts C0 from the bank: C9:FE00 is 0x09FE00, and
// the header carries it to 0x0A0000.
const std::vector<ConversionCase>& Cases() {
  // Some rows break two rules to fix which is reported. Bank 40 with address 7FFF blames the bank,
  // not the address. HiROM bank 80 with "12" reports the length of Text4, because both texts are
  // checked before the bank is compared with the map. "4G" with "12" reports the digit in Text3,
  // the field read first.
  static const std::vector<ConversionCase> cases = {
      // The settings at start.
      {LoRom00, kHeader, "02", "8000", WroteRom("01", "0200", "10000")},
      {LoRom00, kHeader, "00", "8000", WroteRom("00", "0200", "0")},
      {LoRom00, kHeader, "01", "FE00", WroteRom("01", "0000", "FE00")},
      {LoRom00, kHeader, "3F", "FE00", WroteRom("20", "0000", "1FFE00")},
      {LoRom00, kHeader, "3F", "FFFF", WroteRom("20", "01FF", "1FFFFF")},
      {LoRom00, kHeader, "A0", "8000", WroteRom("20", "0200", "200000")},
      {LoRom00, kHeader, "BF", "FFFF", WroteRom("30", "01FF", "2FFFFF")},
      {LoRom00, kHeader, "40", "8000", BankError(quoted::kRegion00)},
      {LoRom00, kHeader, "9F", "FFFF", BankError(quoted::kRegion00)},
      {LoRom00, kHeader, "C0", "8000", BankError(quoted::kRegion00)},
      {LoRom00, kHeader, "00", "7FFF", AddressError()},
      {LoRom00, kHeader, "40", "7FFF", BankError(quoted::kRegion00)},

      {LoRom00, kNoHeader, "00", "8000", WroteRom("00", "0000", "0")},
      {LoRom00, kNoHeader, "0F", "FFFF", WroteRom("07", "FFFF", "7FFFF")},
      {LoRom00, kNoHeader, "3F", "FFFF", WroteRom("1F", "FFFF", "1FFFFF")},
      {LoRom00, kNoHeader, "A0", "8000", WroteRom("20", "0000", "200000")},
      {LoRom00, kNoHeader, "BF", "FFFF", WroteRom("2F", "FFFF", "2FFFFF")},

      {LoRom80, kNoHeader, "80", "8000", WroteRom("00", "0000", "0")},
      {LoRom80, kNoHeader, "9F", "FFFF", WroteRom("0F", "FFFF", "FFFFF")},
      {LoRom80, kNoHeader, "40", "8000", WroteRom("10", "0000", "100000")},
      {LoRom80, kNoHeader, "5F", "FFFF", WroteRom("1F", "FFFF", "1FFFFF")},
      {LoRom80, kNoHeader, "3F", "8000", BankError(quoted::kRegion80)},
      {LoRom80, kNoHeader, "60", "8000", BankError(quoted::kRegion80)},
      {LoRom80, kNoHeader, "7F", "8000", BankError(quoted::kRegion80)},
      {LoRom80, kNoHeader, "A0", "8000", BankError(quoted::kRegion80)},
      {LoRom80, kNoHeader, "00", "8000", BankError(quoted::kRegion80)},
      {LoRom80, kNoHeader, "80", "7FFF", AddressError()},

      {LoRom80, kHeader, "80", "8000", WroteRom("00", "0200", "0")},
      {LoRom80, kHeader, "9F", "FE00", WroteRom("10", "0000", "FFE00")},
      {LoRom80, kHeader, "9F", "FFFF", WroteRom("10", "01FF", "FFFFF")},
      {LoRom80, kHeader, "40", "8000", WroteRom("10", "0200", "100000")},
      {LoRom80, kHeader, "5F", "FFFF", WroteRom("20", "01FF", "1FFFFF")},

      {HiRom, kNoHeader, "C0", "0000", WroteRom("00", "0000")},
      {HiRom, kNoHeader, "CA", "1234", WroteRom("0A", "1234")},
      {HiRom, kNoHeader, "FF", "FFFF", WroteRom("3F", "FFFF")},
      {HiRom, kNoHeader, "BF", "FFFF", BankError(quoted::kNotHighEnough)},
      {HiRom, kNoHeader, "00", "8000", BankError(quoted::kNotHighEnough)},

      {HiRom, kHeader, "C0", "0000", WroteRom("00", "0200")},
      {HiRom, kHeader, "C9", "FDFF", WroteRom("09", "FFFF")},
      {HiRom, kHeader, "C9", "FE00", WroteRom("0A", "0000")},
      {HiRom, kHeader, "FF", "FFFF", WroteRom("40", "01FF")},

      // Digits in either case; the output is upper case.
      {HiRom, kNoHeader, "c0", "ffff", WroteRom("00", "FFFF")},
      {LoRom00, kHeader, "bf", "fe00", WroteRom("30", "0000", "2FFE00")},

      // Lengths and digits, checked before the map is looked at.
      {LoRom00, kHeader, "", "8000", Rejected(quoted::kLength, FieldId::Text3)},
      {LoRom00, kHeader, "8", "8000", Rejected(quoted::kLength, FieldId::Text3)},
      {LoRom00, kHeader, "00", "800", Rejected(quoted::kLength, FieldId::Text4)},
      {LoRom00, kHeader, "00", "", Rejected(quoted::kLength, FieldId::Text4)},
      {LoRom00, kHeader, "G0", "8000", Rejected(quoted::kDigit, FieldId::Text3)},
      {LoRom00, kHeader, "0G", "8000", Rejected(quoted::kDigit, FieldId::Text3)},
      {LoRom00, kHeader, "00", "80G0", Rejected(quoted::kDigit, FieldId::Text4)},
      {LoRom00, kHeader, "4G", "12", Rejected(quoted::kDigit, FieldId::Text3)},
      {HiRom, kHeader, "BF", "12G4", Rejected(quoted::kDigit, FieldId::Text4)},
      {HiRom, kHeader, "80", "12", Rejected(quoted::kLength, FieldId::Text4)},
      {LoRom80, kNoHeader, "\xEF\xBC\x90" "0", "8000", Rejected(quoted::kDigit, FieldId::Text3)},
  };
  // Returning a reference avoids copying the rows and their event lists, and the static table
  // outlives the loop that reads it.
  return cases;
}

TEST(SnesToRom, WritesTheFileOffsetOrReportsTheFirstFault) {
  for (const ConversionCase& row : Cases()) {
    // Text3 and Text4 are inputs here, whereas RomToSnes writes them, so swapping in the other
    // pair would test stale texts.
    ExpectConversion(SnesToRom, FieldId::Text3, FieldId::Text4, row);
  }
}

}  // namespace
}  // namespace bankwright
