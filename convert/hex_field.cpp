#include "convert/hex_field.h"

#include <array>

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

std::optional<int> ReadHexField(std::string_view text) {
  constexpr std::size_t kLongestField = 4;
  std::size_t length = 0;
  int value = 0;
  while (!text.empty()) {
    if (length == kLongestField) {
      return std::nullopt;
    }
    const DecodedCharacter decoded = DecodeFirstCharacter(text);
    const std::optional<int> digit = HexDigitValue(decoded.character);
    if (!digit) {
      return std::nullopt;
    }
    value = value * 16 + *digit;
    text.remove_prefix(decoded.byteCount);
    ++length;
  }
  if (length != 2 && length != kLongestField) {
    return std::nullopt;
  }
  return value;
}

std::string HexText(int value) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  constexpr std::size_t kMostDigits = sizeof(unsigned int) * 2;
  std::array<char, kMostDigits> digits{};
  auto first = digits.end();
  auto rest = static_cast<unsigned int>(value);
  do {
    *--first = kDigits[rest & 0xF];
    rest >>= 4;
  } while (rest != 0);
  return {first, digits.end()};
}

std::string PadLeftZeros(std::string_view text, int width) {
  const auto length = CharacterCount(text);
  const auto wanted = static_cast<std::size_t>(width < 0 ? 0 : width);
  if (length >= wanted) {
    return std::string(text);
  }
  const std::size_t zeros = wanted - length;
  std::string padded(zeros + text.size(), '0');
  text.copy(padded.data() + zeros, text.size());
  return padded;
}

void ShowInputError(ConversionView& view, std::string_view message, FieldId field) {
  view.ShowMessageBox(std::string(message), std::string(messages::kErrorTitle));
  view.FocusField(field);
}

}  // namespace bankwright
