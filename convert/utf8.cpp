#include "convert/utf8.h"

#include <array>

namespace bankwright {
namespace {

struct SequenceForm {
  unsigned char leadMask;
  unsigned char leadBits;
  std::size_t byteCount;
  char32_t smallest;  // anything below is an overlong form
};

// The lead byte tells the length of a sequence.
constexpr std::array<SequenceForm, 3> kMultiByteForms{{
    {0xE0, 0xC0, 2, 0x80},
    {0xF0, 0xE0, 3, 0x800},
    {0xF8, 0xF0, 4, 0x10000},
}};

constexpr char32_t kLargestCharacter = 0x10FFFF;
constexpr char32_t kFirstSurrogate = 0xD800;
constexpr char32_t kLastSurrogate = 0xDFFF;

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

DecodedCharacter DecodeFirstMultiByteCharacter(std::string_view text) {
  const auto lead = static_cast<unsigned char>(text.front());
  constexpr DecodedCharacter kInvalidByte{kInvalidCharacter, 1};
  for (const SequenceForm& form : kMultiByteForms) {
    if ((lead & form.leadMask) != form.leadBits) {
      continue;
    }
    if (text.size() < form.byteCount) {
      return kInvalidByte;
    }
    char32_t character = lead & static_cast<unsigned char>(~form.leadMask);
    for (std::size_t index = 1; index < form.byteCount; ++index) {
      const auto byte = static_cast<unsigned char>(text[index]);
      if (!IsContinuation(byte)) {
        return kInvalidByte;
      }
      character = (character << 6) | (byte & 0x3Fu);
    }
    const bool surrogate = character >= kFirstSurrogate && character <= kLastSurrogate;
    if (character < form.smallest || character > kLargestCharacter || surrogate) {
      return kInvalidByte;
    }
    return {character, form.byteCount};
  }
  return kInvalidByte;
}

}  // namespace bankwright
