/*
 * RomToSnes is checked here against a hand-written table of inputs and the exact events each must
 * cause. A row gives the map, the header setting and the texts of Text1 and Text2, followed by
 * either the two writes of the SNES address or one error with its focus. The single test passes
 * each row to ExpectConversion. Most rows sit in pairs on both sides of a limit, so a limit that
 * moves by one byte makes a row fail.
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
// Names for the bare bool in the rows, so that a row can be read without looking up the field
// order.
constexpr bool kHeader = true;
constexpr bool kNoHeader = false;

// An offset below 0x200 lies inside the header and has no SNES address. The focus goes to Text1
// even when Text2 holds the digits that make it too small.
std::vector<ViewEvent> TooSmall() { return Rejected(quoted::kTooSmall, FieldId::Text1); }
// Range errors concern the combined offset, but the focus goes to its upper part, Text1. Faults in
// the text of a field use Rejected directly, because they can focus either field.
std::vector<ViewEvent> RangeError(const char* message) { return Rejected(message, FieldId::Text1); }

// Under LoROM the header is taken off first, then the offset is split into 0x8000-byte banks. With
// a header, 01:0200 is 0x10200 - 0x200 = 0x10000, which is bank 2 at 8000. Without one, 0x0ABCDE
// is bank 0x15 with 0x3CDE left over, and adding 0x8000 gives BCDE. From 0x200000 on, LoRom00
// continues at bank A0, and LoRom80 continues at bank 40 from 0x100000. HiROM adds C0 to the upper
// byte: 01:0000 with a header is 0xFE00, so C0:FE00.
const std::vector<ConversionCase>& Cases() {
  // The text rows also fix the order of checks. "zz" with an empty second field reports the digit,
  // so the first field is checked completely before the second. "FF" with "FFF " reports the digit
  // as well, although that offset would be too big. Two full-width zeros take six bytes but count
  // as two characters, hence the length fault; three zeros and an emoji count as four, hence the
  // digit fault.
  static const std::vector<ConversionCase> cases = {
      // The settings at start.
      {LoRom00, kHeader, "01", "0200", WroteSnes("02", "8000")},
      {LoRom00, kHeader, "00", "0200", WroteSnes("00", "8000")},
      {LoRom00, kHeader, "00", "01FF", TooSmall()},
      {LoRom00, kHeader, "00", "81FF", WroteSnes("00", "FFFF")},
      {LoRom00, kHeader, "00", "8200", WroteSnes("01", "8000")},
      {LoRom00, kHeader, "01", "0000", WroteSnes("01", "FE00")},
      {LoRom00, kHeader, "20", "01FF", WroteSnes("3F", "FFFF")},
      {LoRom00, kHeader, "20", "0200", WroteSnes("A0", "8000")},
      {LoRom00, kHeader, "30", "01FF", WroteSnes("BF", "FFFF")},
      {LoRom00, kHeader, "30", "0200", RangeError(quoted::kBeyond3001FF)},
      {LoRom00, kHeader, "40", "01FF", RangeError(quoted::kBeyond3001FF)},
      {LoRom00, kHeader, "40", "0200", RangeError(quoted::kTooBigHeader)},

      {LoRom00, kNoHeader, "00", "0000", WroteSnes("00", "8000")},
      {LoRom00, kNoHeader, "00", "7FFF", WroteSnes("00", "FFFF")},
      {LoRom00, kNoHeader, "00", "8000", WroteSnes("01", "8000")},
      {LoRom00, kNoHeader, "1F", "FFFF", WroteSnes("3F", "FFFF")},
      {LoRom00, kNoHeader, "20", "0000", WroteSnes("A0", "8000")},
      {LoRom00, kNoHeader, "2F", "FFFF", WroteSnes("BF", "FFFF")},
      {LoRom00, kNoHeader, "30", "0000", RangeError(quoted::kBeyond2FFFFF)},
      {LoRom00, kNoHeader, "3F", "FFFF", RangeError(quoted::kBeyond2FFFFF)},
      {LoRom00, kNoHeader, "40", "0000", RangeError(quoted::kTooBig)},
      {LoRom00, kNoHeader, "FF", "FFFF", RangeError(quoted::kTooBig)},

      {LoRom80, kNoHeader, "00", "0000", WroteSnes("80", "8000")},
      {LoRom80, kNoHeader, "0F", "FFFF", WroteSnes("9F", "FFFF")},
      {LoRom80, kNoHeader, "10", "0000", WroteSnes("40", "8000")},
      {LoRom80, kNoHeader, "1F", "FFFF", WroteSnes("5F", "FFFF")},
      {LoRom80, kNoHeader, "20", "0000", RangeError(quoted::kBeyond1FFFFF)},
      {LoRom80, kNoHeader, "40", "0000", RangeError(quoted::kTooBig)},

      {LoRom80, kHeader, "00", "01FF", TooSmall()},
      {LoRom80, kHeader, "00", "0200", WroteSnes("80", "8000")},
      {LoRom80, kHeader, "10", "01FF", WroteSnes("9F", "FFFF")},
      {LoRom80, kHeader, "10", "0200", WroteSnes("40", "8000")},
      {LoRom80, kHeader, "20", "01FF", WroteSnes("5F", "FFFF")},
      {LoRom80, kHeader, "20", "0200", RangeError(quoted::kBeyond2001FF)},
      {LoRom80, kHeader, "40", "0200", RangeError(quoted::kTooBigHeader)},

      {HiRom, kNoHeader, "00", "0000", WroteSnes("C0", "0000")},
      {HiRom, kNoHeader, "00", "000F", WroteSnes("C0", "000F")},
      {HiRom, kNoHeader, "3F", "FFFF", WroteSnes("FF", "FFFF")},
      {HiRom, kNoHeader, "40", "0000", RangeError(quoted::kTooBig)},

      {HiRom, kHeader, "00", "01FF", TooSmall()},
      {HiRom, kHeader, "00", "0200", WroteSnes("C0", "0000")},
      {HiRom, kHeader, "00", "0210", WroteSnes("C0", "0010")},
      {HiRom, kHeader, "01", "0000", WroteSnes("C0", "FE00")},
      {HiRom, kHeader, "01", "0200", WroteSnes("C1", "0000")},
      {HiRom, kHeader, "40", "01FF", WroteSnes("FF", "FFFF")},
      {HiRom, kHeader, "40", "0200", RangeError(quoted::kTooBigHeader)},

      // Digits in either case; the output is upper case.
      {LoRom00, kNoHeader, "0a", "bcde", WroteSnes("15", "BCDE")},
      {HiRom, kNoHeader, "3f", "fffe", WroteSnes("FF", "FFFE")},

      // Lengths and digits, checked before the map is looked at.
      {LoRom00, kHeader, "1", "0200", Rejected(quoted::kLength, FieldId::Text1)},
      {LoRom00, kHeader, "", "", Rejected(quoted::kLength, FieldId::Text1)},
      {HiRom, kNoHeader, "123", "0000", Rejected(quoted::kLength, FieldId::Text1)},
      {LoRom00, kHeader, "01", "200", Rejected(quoted::kLength, FieldId::Text2)},
      {LoRom00, kHeader, "01", "", Rejected(quoted::kLength, FieldId::Text2)},
      {LoRom80, kHeader, "01", "02000", Rejected(quoted::kLength, FieldId::Text2)},
      {LoRom00, kHeader, "0G", "0200", Rejected(quoted::kDigit, FieldId::Text1)},
      {LoRom00, kHeader, "01", "02G0", Rejected(quoted::kDigit, FieldId::Text2)},
      {LoRom00, kHeader, "zz", "", Rejected(quoted::kDigit, FieldId::Text1)},
      {HiRom, kHeader, "FF", "FFF ", Rejected(quoted::kDigit, FieldId::Text2)},
      {HiRom, kNoHeader, " 0", "0000", Rejected(quoted::kDigit, FieldId::Text1)},
      {LoRom00, kNoHeader, "$0", "0000", Rejected(quoted::kDigit, FieldId::Text1)},

      // Lengths count characters, not bytes.
      {LoRom00, kNoHeader, "\xC3\xA9" "0", "0000", Rejected(quoted::kDigit, FieldId::Text1)},
      {LoRom00, kNoHeader, "\xC3\xA9", "0000", Rejected(quoted::kLength, FieldId::Text1)},
      {LoRom00, kNoHeader, "00", "\xEF\xBC\x90\xEF\xBC\x90", Rejected(quoted::kLength, FieldId::Text2)},
      {LoRom00, kNoHeader, "00", "00\xF0\x9F\x98\x80", Rejected(quoted::kLength, FieldId::Text2)},
      {LoRom00, kNoHeader, "00", "000\xF0\x9F\x98\x80", Rejected(quoted::kDigit, FieldId::Text2)},
      {LoRom00, kNoHeader, "\xFF\xFE", "0000", Rejected(quoted::kDigit, FieldId::Text1)},
  };
  // The table is a local static, built on the first call and kept until the program ends, so the
  // reference stays valid.
  return cases;
}

// Where a row has several faults, it lists just the one that must be reported, so reordering the
// checks in RomToSnes breaks this test.
TEST(RomToSnes, WritesTheSnesAddressOrReportsTheFirstFault) {
  for (const ConversionCase& row : Cases()) {
    // The field arguments say where the row's `high` and `low` texts go; SnesToRom needs the other
    // pair.
    ExpectConversion(RomToSnes, FieldId::Text1, FieldId::Text2, row);
  }
}

}  // namespace
}  // namespace bankwright
