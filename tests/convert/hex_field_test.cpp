/*
 * These tests pin down how a text field becomes a number or a fault, and how a number becomes
 * field text again. Tables go to HexDigitValue and ReadHexField, first for single characters, then
 * for whole fields, then for how characters are counted in UTF-8 text. HexText and PadLeftZeros
 * are checked apart from each other, since one gives the bare digits and the other the width. The
 * last test runs ShowInputError on a RecordingView and compares the recorded events.
 */
#include "convert/hex_field.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>
#include <variant>

#include "expected_events.h"


namespace bankwright {
namespace {

struct DigitCase {
  const char* name;
  char32_t character;
  std::optional<int> value;
};

// The characters next to the digit ranges catch a comparison that is off by one: '/' and ':'
// enclose 0 to 9, '@' precedes A and '`' precedes a. The full-width forms look like digits but
// have other code points, so they must give no value.
const DigitCase kDigitCases[] = {
    {"0", U'0', 0},           {"9", U'9', 9},
    {"A", U'A', 10},          {"a", U'a', 10},
    {"F", U'F', 15},          {"f", U'f', 15},
    {"G", U'G', std::nullopt}, {"g", U'g', std::nullopt},
    {"space", U' ', std::nullopt}, {"plus", U'+', std::nullopt},
    {"minus", U'-', std::nullopt}, {"dollar", U'$', std::nullopt},
    {"x", U'x', std::nullopt}, {"slash, just below 0", U'/', std::nullopt},
    {"colon, just above 9", U':', std::nullopt}, {"@, just below A", U'@', std::nullopt},
    {"`, just below a", U'`', std::nullopt},
    {"accented e", U'\u00E9', std::nullopt},
    {"full-width zero", U'\uFF10', std::nullopt},
    {"full-width A", U'\uFF21', std::nullopt},
    {"full-width a", U'\uFF41', std::nullopt},
    {"invalid byte", U'\uFFFD', std::nullopt},
};

TEST(HexDigitValue, AcceptsAsciiHexDigitsInEitherCaseOnly) {
  for (const DigitCase& row : kDigitCases) {
    EXPECT_EQ(HexDigitValue(row.character), row.value) << row.name;
  }
}

constexpr FieldFault kLength = FieldFault::WrongLength;
constexpr FieldFault kDigit = FieldFault::NotHexDigit;

struct FieldCase {
  std::string_view text;
  std::size_t length;
  // A number and a fault are different alternatives of the variant, so they never compare equal,
  // whatever the numeric value of the fault.
  std::variant<int, FieldFault> read;
};

// Letters weigh the same in either case: "0a0B" is 0x0A0B, 10 * 256 + 11 = 2571. The literal
// "\xC3\xA9" "0" is in two pieces because a hex escape takes in all hex digits that follow it, so
// a joined 0 would become part of the escape.
const FieldCase kFieldCases[] = {
    {"00", 2, 0},
    {"1f", 2, 31},
    {"ff", 2, 255},
    {"0200", 4, 512},
    {"0a0B", 4, 2571},
    {"FFFF", 4, 65535},
    {"G2", 2, kDigit},
    {"12G4", 4, kDigit},
    {" 1", 2, kDigit},
    {"-1", 2, kDigit},
    {"1 ", 2, kDigit},
    {"\xC3\xA9" "0", 2, kDigit},                 // two characters, the first no digit
    {"\xEF\xBC\x90\xEF\xBC\x90", 2, kDigit},  // two full-width zeros
    {"0\xFF", 2, kDigit},
    // The length is checked before the digits.
    {"0", 2, kLength},
    {"000", 2, kLength},
    {"000", 4, kLength},
    {"00000", 4, kLength},
    {"G", 2, kLength},
    {"GGGGG", 4, kLength},
    {"", 2, kLength},
    {"0200", 2, kLength},
};

TEST(ReadHexField, ReadsExactlyTheLengthInHexDigitsOrGivesTheFault) {
  for (const FieldCase& row : kFieldCases) {
    EXPECT_EQ(ReadHexField(row.text, row.length), row.read) << '"' << row.text << "\" at " << row.length;
  }
}

struct CountCase {
  const char* name;
  std::string_view text;
  std::size_t characters;
};

// An ill-formed sequence counts byte by byte: the overlong "\xE0\x80\xAF" is three characters,
// while the well-formed "\xF4\x8F\xBF\xBF" is one. The embedded NUL needs the explicit length 2,
// because a string_view made from the bare literal would end at the NUL.
const CountCase kCountCases[] = {
    {"empty", "", 0},
    {"ascii", "01FF", 4},
    {"two-byte letter counts once", "\xC3\xA9" "0", 2},
    {"full-width digit counts once", "\xEF\xBC\x90", 1},
    {"four-byte emoji counts once", "\xF0\x9F\x98\x80" "A", 2},
    {"stray continuation byte", "\x80" "0", 2},
    {"byte that starts nothing", "\xFF\xFE", 2},
    {"truncated at the end", "0\xE2\x82", 3},
    {"lead byte followed by no continuation", "\xC3" "A", 2},
    {"overlong slash", "\xC0\xAF", 2},
    {"overlong three-byte form", "\xE0\x80\xAF", 3},
    {"surrogate half", "\xED\xA0\x80", 3},
    {"beyond U+10FFFF", "\xF4\x90\x80\x80", 4},
    {"largest character", "\xF4\x8F\xBF\xBF", 1},
    {"embedded NUL", std::string_view("0\0", 2), 2},
};

// ReadHexField doesn't return its count, so the test brackets it: the length fault must be absent
// at the listed count and present one above and one below. Whether the characters are digits
// doesn't matter here.
TEST(ReadHexField, CountsCodePointsAndEveryInvalidByteAsOneCharacter) {
  const std::variant<int, FieldFault> wrongLength = FieldFault::WrongLength;
  for (const CountCase& row : kCountCases) {
    EXPECT_NE(ReadHexField(row.text, row.characters), wrongLength) << row.name;
    EXPECT_EQ(ReadHexField(row.text, row.characters + 1), wrongLength) << row.name;
    // The length is unsigned, so for the empty text 0 - 1 would wrap to a huge value instead of
    // testing a shorter field.
    if (row.characters > 0) {
      EXPECT_EQ(ReadHexField(row.text, row.characters - 1), wrongLength) << row.name;
    }
  }
}

// Zero still gives one digit, and 12582912 is 0xC00000, whose trailing zeros must stay.
TEST(HexText, IsUpperCaseWithoutLeadingZeros) {
  const struct {
    int value;
    const char* text;
  } cases[] = {
      {0, "0"}, {15, "F"}, {255, "FF"}, {4096, "1000"}, {12582912, "C00000"},
      {0x2FFFFF, "2FFFFF"}, {0xABCDEF, "ABCDEF"}, {0x7FFFFFFF, "7FFFFFFF"},
  };
  for (const auto& row : cases) {
    EXPECT_EQ(HexText(row.value), row.text) << row.value;
  }
}

// A text already wider than asked comes back whole: "10000" at width 4 keeps its five digits.
TEST(PadLeftZeros, PutsZerosInFrontUpToTheWidthAndNeverCuts) {
  const struct {
    const char* text;
    std::size_t width;
    const char* padded;
  } cases[] = {
      {"0", 4, "0000"},     {"F", 4, "000F"},      {"1FF", 4, "01FF"},     {"FE00", 4, "FE00"},
      {"5", 2, "05"},       {"A0", 2, "A0"},       {"7", 6, "000007"},     {"8000", 6, "008000"},
      {"2FFFFF", 6, "2FFFFF"}, {"10000", 6, "010000"}, {"10000", 4, "10000"},
  };
  for (const auto& row : cases) {
    EXPECT_EQ(PadLeftZeros(row.text, row.width), row.padded) << row.text << " at " << row.width;
  }
}

TEST(ShowInputError, ShowsOneBoxThenMovesTheFocusAndWritesNothing) {
  RecordingView view;
  view.Fill(FieldId::Text2, "12");
  ShowInputError(view, "You must enter a valid HEX digit.", FieldId::Text2);
  // The whole event list is compared, so a second box, an extra write or the focus moving before
  // the box would fail.
  EXPECT_EQ(view.Events(), Rejected("You must enter a valid HEX digit.", FieldId::Text2));
  EXPECT_EQ(view.FieldText(FieldId::Text2), "12");
}

}  // namespace
}  // namespace bankwright
