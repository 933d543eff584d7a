#include "convert/hex_field.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

#include "convert/recording_view.h"
#include "view_events.h"

namespace bankwright {
namespace {

struct DigitCase {
  const char* name;
  char32_t character;
  std::optional<int> value;
};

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

struct FieldCase {
  std::string_view text;
  std::optional<int> value;
};

const FieldCase kFieldCases[] = {
    {"00", 0},
    {"1f", 31},
    {"ff", 255},
    {"0200", 512},
    {"0a0B", 2571},
    {"FFFF", 65535},
    {"G2", std::nullopt},
    {"12G4", std::nullopt},
    {" 1", std::nullopt},
    {"-1", std::nullopt},
    {"1 ", std::nullopt},
    {"\xC3\xA9" "0", std::nullopt},       // two characters, the first no digit
    {"\xEF\xBC\x90\xEF\xBC\x90", std::nullopt},  // two full-width zeros
    {"0\xFF", std::nullopt},
    {"0", std::nullopt},                  // lengths other than 2 and 4 read nothing
    {"000", std::nullopt},
    {"00000", std::nullopt},
};

TEST(ReadHexField, ReadsTwoOrFourHexDigits) {
  for (const FieldCase& row : kFieldCases) {
    EXPECT_EQ(ReadHexField(row.text), row.value) << '"' << row.text << '"';
  }
}

TEST(HexText, IsUpperCaseWithoutLeadingZeros) {
  const struct {
    int value;
    const char* text;
  } cases[] = {{0, "0"},       {15, "F"},       {255, "FF"}, {4096, "1000"},
               {12582912, "C00000"}, {0x2FFFFF, "2FFFFF"}, {0xABCDEF, "ABCDEF"}};
  for (const auto& row : cases) {
    EXPECT_EQ(HexText(row.value), row.text) << row.value;
  }
}

TEST(PadLeftZeros, FillsUpToTheWidth) {
  const struct {
    const char* text;
    int width;
    const char* padded;
  } cases[] = {
      {"0", 4, "0000"},   {"F", 4, "000F"},      {"1FF", 4, "01FF"},     {"FE00", 4, "FE00"},
      {"5", 2, "05"},     {"A0", 2, "A0"},       {"7", 6, "000007"},     {"8000", 6, "008000"},
      {"2FFFFF", 6, "2FFFFF"}, {"10000", 6, "010000"},
  };
  for (const auto& row : cases) {
    EXPECT_EQ(PadLeftZeros(row.text, row.width), row.padded) << row.text << " at " << row.width;
  }
}

TEST(ShowInputError, ShowsOneBoxThenMovesTheFocusAndWritesNothing) {
  RecordingView view;
  view.Fill(FieldId::Text2, "12");
  ShowInputError(view, "You must enter a valid HEX digit.", FieldId::Text2);
  EXPECT_EQ(view.Events(), Rejected("You must enter a valid HEX digit.", FieldId::Text2));
  EXPECT_EQ(view.FieldText(FieldId::Text2), "12");
}

}  // namespace
}  // namespace bankwright
