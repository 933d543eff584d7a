#include "convert/hex_field.h"

#include <algorithm>

#include "convert/messages.h"
#include "convert/utf8.h"

namespace bankwright {

std::optional<int> HexDigitValue(char32_t character) {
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

std::variant<int, FieldFault> ReadHexField(std::string_view text, std::size_t length) {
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

std::string HexText(int value, int width) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  const auto bits = static_cast<unsigned int>(value);
  std::size_t digits = static_cast<std::size_t>(std::max(width, 1));
  while (digits < sizeof bits * 2 && (bits >> (4 * digits)) != 0) {
    ++digits;
  }
  std::string text(digits, '0');
  auto rest = bits;
  for (auto digit = text.rbegin(); rest != 0; ++digit) {
    *digit = kDigits[rest & 0xF];
    rest >>= 4;
  }
  return text;
}

void ShowInputError(ConversionView& view, std::string_view message, FieldId field) {
  view.ShowMessageBox(std::string(message), std::string(messages::kErrorTitle));
  view.FocusField(field);
}

}  // namespace bankwright
