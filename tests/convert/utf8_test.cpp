#include "convert/utf8.h"

#include <gtest/gtest.h>

#include <string_view>

namespace bankwright {
namespace {

TEST(DecodeFirstCharacter, GivesTheCodePointOrMarksTheByteInvalid) {
  EXPECT_EQ(DecodeFirstCharacter("\xC3\xA9").character, U'\u00E9');
  EXPECT_EQ(DecodeFirstCharacter("\xEF\xBC\x90").character, U'\uFF10');
  EXPECT_EQ(DecodeFirstCharacter("\xF0\x9F\x98\x80").character, U'\U0001F600');
  EXPECT_EQ(DecodeFirstCharacter("\xC0\xAF").character, kInvalidCharacter);
  EXPECT_EQ(DecodeFirstCharacter("\xC0\xAF").byteCount, 1u);
}

}  // namespace
}  // namespace bankwright
