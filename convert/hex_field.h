#pragma once

// What both conversions share: reading hex digits out of UTF-8 field texts,
// writing numbers back as hex, and reporting an input error. The reading is
// inline, so its result reaches the caller without a round trip in memory.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "convert/conversion.h"
#include "convert/utf8.h"

namespace bankwright {

// 0 to 15 for "0"-"9", "A"-"F" and "a"-"f"; nothing for any other character,
// full-width digits and letters included.
[[nodiscard]] constexpr std::optional<int> HexDigitValue(char32_t character) {
  if (character >= U'0' && character <= U'9') {
    return static_cast<int>(character - U'0');
  }
  // Only the ASCII letters fold onto "A" to "F"; no other character's upper
  // case is one of them.
  const char32_t upper = (character >= U'a' && character <= U'f') ? character - (U'a' - U'A') : character;
  if (upper >= U'A' && upper <= U'F') {
    return static_cast<int>(upper - U'A') + 10;
  }
  return std::nullopt;
}

enum class FieldFault {
  WrongLength,  // checked first: "G" is a wrong length, not a wrong digit
  NotHexDigit,
};

// The value of a field of exactly `length` characters of hex digits, or its
// fault, in one pass over the text. Up to 7 digits fit the value.
[[nodiscard]] inline std::variant<int, FieldFault> ReadHexField(std::string_view text, std::size_t length) {
  std::size_t characters = 0;
  int value = 0;
  bool allDigits = true;
  while (!text.empty()) {
    if (characters == length) {
      return FieldFault::WrongLength;
    }
    const DecodedCharacter decoded = DecodeFirstCharacter(text);
    if (const std::optional<int> digit = HexDigitValue(decoded.character)) {
      value = value * 16 + *digit;
    } else {
      allDigits = false;
    }
    text.remove_prefix(decoded.byteCount);
    ++characters;
  }
  if (characters != length) {
    return FieldFault::WrongLength;
  }
  if (!allDigits) {
    return FieldFault::NotHexDigit;
  }
  return value;
}

// Upper-case hex without prefix or sign, zeros in front up to `width`
// digits: HexText(0x1FF, 4) is "01FF", HexText(0x10000) is "10000".
[[nodiscard]] std::string HexText(int value, int width = 1);

// Shows the message in a box titled "Error", then moves the focus to the
// field to correct. The calling conversion ends right after.
void ShowInputError(ConversionView& view, const std::string& message, FieldId field);

}  // namespace bankwright
