#include "convert/hex_field.h"

#include <algorithm>
#include <bit>

#include "convert/messages.h"

namespace bankwright {

std::string HexText(int value, int width) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  auto bits = static_cast<unsigned int>(value);
  constexpr int kMostDigits = sizeof bits * 2;
  const int ownDigits = std::max(1, (static_cast<int>(std::bit_width(bits)) + 3) / 4);
  // Zeros, then the value's own digits written over them from the right.
  std::string text(static_cast<std::size_t>(std::clamp(width, ownDigits, kMostDigits)), '0');
  for (auto digit = text.rbegin(); bits != 0; ++digit) {
    *digit = kDigits[bits & 0xF];
    bits >>= 4;
  }
  return text;
}

void ShowInputError(ConversionView& view, const std::string& message, FieldId field) {
  view.ShowMessageBox(message, messages::kErrorTitle);
  view.FocusField(field);
}

}  // namespace bankwright
