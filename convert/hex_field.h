#pragma once

// What both conversions share: reading hex digits out of UTF-8 field texts,
// writing numbers back as hex, and reporting an input error.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "convert/conversion.h"

namespace bankwright {

// 0 to 15 for "0"-"9", "A"-"F" and "a"-"f"; nothing for any other character,
// full-width digits and letters included.
[[nodiscard]] std::optional<int> HexDigitValue(char32_t character);

enum class FieldFault {
  WrongLength,  // checked first: "G" is a wrong length, not a wrong digit
  NotHexDigit,
};

// The value of a field of exactly `length` characters of hex digits, or its
// fault, in one pass over the text. Up to 7 digits fit the value.
[[nodiscard]] std::variant<int, FieldFault> ReadHexField(std::string_view text, std::size_t length);

// Upper-case hex without prefix or sign, zeros in front up to `width`
// digits: HexText(0x1FF, 4) is "01FF", HexText(0x10000) is "10000".
[[nodiscard]] std::string HexText(int value, int width = 1);

// Shows the message in a box titled "Error", then moves the focus to the
// field to correct. The calling conversion ends right after.
void ShowInputError(ConversionView& view, std::string_view message, FieldId field);

}  // namespace bankwright
