/*
 * One table-driven test checks that DecodeFirstCharacter gives the code point and byte count of a
 * character of one to four bytes, and marks a malformed start invalid.
 */
#include "convert/utf8.h"

#include <gtest/gtest.h>

#include <string_view>

namespace bankwright {
namespace {

struct DecodeCase {
  const char* name;
  std::string_view text;
  char32_t character;
  std::size_t byteCount;
};

// The last row spells U+002F in two bytes where one is enough, so it expects kInvalidCharacter and
// a count of one, not two.
const DecodeCase kDecodeCases[] = {
    {"ascii digit", "0", U'0', 1},
    {"two-byte letter", "\xC3\xA9", U'\u00E9', 2},
    {"full-width zero", "\xEF\xBC\x90", U'\uFF10', 3},
    {"four-byte emoji", "\xF0\x9F\x98\x80", U'\U0001F600', 4},
    {"overlong slash", "\xC0\xAF", kInvalidCharacter, 1},
};

TEST(DecodeFirstCharacter, GivesTheCodePointOrMarksTheByteInvalid) {
  for (const DecodeCase& row : kDecodeCases) {
    const DecodedCharacter decoded = DecodeFirstCharacter(row.text);
    EXPECT_EQ(decoded.character, row.character) << row.name;
    EXPECT_EQ(decoded.byteCount, row.byteCount) << row.name;
  }
}

}  // namespace
}  // namespace bankwright
