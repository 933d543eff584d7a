#pragma once

// What both conversions share: reading hex digits out of UTF-8 field texts,
// writing numbers back as hex, and reporting an input error.

#include <algorithm>
#include <bit>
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

// Upper-case hex without prefix, sign or leading zeros: HexText(0x10000) is
// "10000", HexText(0) is "0".
[[nodiscard]] inline std::string HexText(int value) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  auto bits = static_cast<unsigned int>(value);
  // bit_width gives unsigned int before libstdc++ 14 and int from it on.
  const auto bitCount = static_cast<std::size_t>(std::bit_width(bits));
  const auto digitCount = std::max<std::size_t>(1, (bitCount + 3) / 4);
  std::string text(digitCount, '0');
  for (auto digit = text.rbegin(); bits != 0; ++digit) {
    *digit = kDigits[bits & 0xF];
    bits >>= 4;
  }
  return text;
}

// Zeros in front until the text has `width` characters; a longer text stays
// as it is.
[[nodiscard]] inline std::string PadLeftZeros(std::string text, std::size_t width) {
  // Callers pass hex digits only, so bytes are characters here.
  if (text.size() >= width) {
    return text;
  }
  std::string padded(width, '0');
  std::copy(text.begin(), text.end(), padded.end() - static_cast<std::ptrdiff_t>(text.size()));
  return padded;
}

// Shows the message in a box titled "Error", then moves the focus to the
// field to correct. The calling conversion ends right after.
void ShowInputError(ConversionView& view, const std::string& message, FieldId field);

}  // namespace bankwright
