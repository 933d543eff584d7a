#include "convert/utf8.h"

#include <array>
#include <bit>

namespace bankwright {
namespace {

// The smallest character of each sequence length from 2 bytes up; anything
// below is an overlong form.
constexpr std::array<char32_t, 3> kSmallestOfLength{0x80, 0x800, 0x10000};

constexpr char32_t kLargestCharacter = 0x10FFFF;
constexpr char32_t kFirstSurrogate = 0xD800;
constexpr char32_t kLastSurrogate = 0xDFFF;

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

DecodedCharacter DecodeFirstMultiByteCharacter(std::string_view text) {
  const auto lead = static_cast<unsigned char>(text.front());
  constexpr DecodedCharacter kInvalidByte{kInvalidCharacter, 1};
  // A lead byte's leading ones count the bytes of its sequence: 110xxxxx
  // begins two, 11110xxx four; 10xxxxxx continues one and begins none.
  const auto byteCount = static_cast<std::size_t>(std::countl_one(lead));
  if (byteCount < 2 || byteCount > kSmallestOfLength.size() + 1 || text.size() < byteCount) {
    return kInvalidByte;
  }
  char32_t character = lead & (0x7Fu >> byteCount);
  for (std::size_t index = 1; index < byteCount; ++index) {
    const auto byte = static_cast<unsigned char>(text[index]);
    if (!IsContinuation(byte)) {
      return kInvalidByte;
    }
    character = (character << 6) | (byte & 0x3Fu);
  }
  const bool surrogate = character >= kFirstSurrogate && character <= kLastSurrogate;
  if (character < kSmallestOfLength[byteCount - 2] || character > kLargestCharacter || surrogate) {
    return kInvalidByte;
  }
  return {character, byteCount};
}

}  // namespace bankwright
