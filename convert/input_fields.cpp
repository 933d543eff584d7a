#include "convert/input_fields.h"

#include <string>

#include "convert/hex_field.h"
#include "convert/messages.h"
#include "convert/utf8.h"

namespace bankwright {
namespace {

std::optional<int> ReadCheckedField(ConversionView& view, FieldId field, std::size_t length) {
  const std::string text = view.FieldText(field);
  if (CharacterCount(text) != length) {
    ShowInputError(view, messages::kWrongLength, field);
    return std::nullopt;
  }
  const std::optional<int> value = ReadHexField(text);
  if (!value) {
    ShowInputError(view, messages::kNotHexDigit, field);
  }
  return value;
}

}  // namespace

std::optional<SixDigitInput> ReadSixDigitInput(ConversionView& view, FieldId highField,
                                               FieldId lowField) {
  const std::optional<int> high = ReadCheckedField(view, highField, 2);
  if (!high) {
    return std::nullopt;
  }
  const std::optional<int> low = ReadCheckedField(view, lowField, 4);
  if (!low) {
    return std::nullopt;
  }
  return SixDigitInput{*high, *low};
}

}  // namespace bankwright
