#include "convert/utf8.h"

#include <gtest/gtest.h>

#include <string_view>

namespace bankwright {
namespace {

struct CountCase {
  const char* name;
  std::string_view text;
  std::size_t characters;
};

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

TEST(CharacterCount, CountsCodePointsAndEveryInvalidByteAsOne) {
  for (const CountCase& row : kCountCases) {
    EXPECT_EQ(CharacterCount(row.text), row.characters) << row.name;
  }
}

TEST(DecodeFirstCharacter, GivesTheCodePointOrMarksTheByteInvalid) {
  EXPECT_EQ(DecodeFirstCharacter("\xC3\xA9").character, U'\u00E9');
  EXPECT_EQ(DecodeFirstCharacter("\xEF\xBC\x90").character, U'\uFF10');
  EXPECT_EQ(DecodeFirstCharacter("\xF0\x9F\x98\x80").character, U'\U0001F600');
  EXPECT_EQ(DecodeFirstCharacter("\xC0\xAF").character, kInvalidCharacter);
  EXPECT_EQ(DecodeFirstCharacter("\xC0\xAF").byteCount, 1u);
}

}  // namespace
}  // namespace bankwright
