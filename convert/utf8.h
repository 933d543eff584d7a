#pragma once

// Field texts are UTF-8, and their lengths count characters (code points).
// Any byte string is accepted: a byte that begins no valid sequence counts as
// one character of its own.

#include <cstddef>
#include <string_view>

namespace bankwright {

// Stands for a byte that begins no valid sequence; it is no hex digit.
inline constexpr char32_t kInvalidCharacter = U'\uFFFD';

struct DecodedCharacter {
  char32_t character;
  std::size_t byteCount;  // 1 to 4, never 0, so a loop always advances
};

// The first character of a non-empty text whose first byte is not ASCII.
[[nodiscard]] DecodedCharacter DecodeFirstMultiByteCharacter(std::string_view text);

// The first character of a non-empty text.
[[nodiscard]] inline DecodedCharacter DecodeFirstCharacter(std::string_view text) {
  const auto lead = static_cast<unsigned char>(text.front());
  return lead < 0x80 ? DecodedCharacter{lead, 1} : DecodeFirstMultiByteCharacter(text);
}

}  // namespace bankwright
