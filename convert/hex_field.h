#pragma once

// What both conversions share: reading hex digits out of UTF-8 field texts,
// writing numbers back as hex, and reporting an input error.

#include <optional>
#include <string>
#include <string_view>

#include "convert/conversion.h"

namespace bankwright {

// 0 to 15 for "0"-"9", "A"-"F" and "a"-"f"; nothing for any other character,
// full-width digits and letters included.
[[nodiscard]] std::optional<int> HexDigitValue(char32_t character);

// The value of a field of exactly 2 or 4 characters; nothing as soon as one
// character, read left to right, is no hex digit, or for any other length.
[[nodiscard]] std::optional<int> ReadHexField(std::string_view text);

// Upper-case hex with no leading zeros, prefix or sign: 0 is "0".
[[nodiscard]] std::string HexText(int value);

// Zeros in front until the text is `width` characters long.
[[nodiscard]] std::string PadLeftZeros(std::string_view text, int width);

// Shows the message in a box titled "Error", then moves the focus to the
// field to correct. The calling conversion ends right after.
void ShowInputError(ConversionView& view, std::string_view message, FieldId field);

}  // namespace bankwright
