#include "convert/hex_field.h"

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
  const std::size_t length = CharacterCount(text);
  if (length != 2 && length != 4) {
    return std::nullopt;
  }
  int value = 0;
  while (!text.empty()) {
    const DecodedCharacter decoded = DecodeFirstCharacter(text);
    const std::optional<int> digit = HexDigitValue(decoded.character);
    if (!digit) {
      return std::nullopt;
    }
    value = value * 16 + *digit;
    text.remove_prefix(decoded.byteCount);
  }
  return value;
}

std::string HexText(int value) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  auto remaining = static_cast<unsigned int>(value);
  char reversed[sizeof(unsigned int) * 2];
  std::size_t count = 0;
  do {
    reversed[count++] = kDigits[remaining % 16];
    remaining /= 16;
  } while (remaining != 0);
  std::string text;
  text.reserve(count);
  while (count > 0) {
    text.push_back(reversed[--count]);
  }
  return text;
}

std::string PadLeftZeros(std::string_view text, int width) {
  const auto length = CharacterCount(text);
  const auto wanted = static_cast<std::size_t>(width < 0 ? 0 : width);
  std::string padded(length < wanted ? wanted - length : 0, '0');
  padded.append(text);
  return padded;
}

void ShowInputError(ConversionView& view, std::string_view message, FieldId field) {
  view.ShowMessageBox(std::string(message), std::string(messages::kErrorTitle));
  view.FocusField(field);
}

}  // namespace bankwright
