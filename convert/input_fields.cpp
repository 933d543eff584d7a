/*
 * Reads the two fields in turn and passes on an empty optional as soon as one is at fault, by
 * which time the user has already been told, so callers just return.
 */
#include "convert/input_fields.h"

#include <variant>

#include "convert/hex_field.h"
#include "convert/messages.h"

namespace bankwright {
namespace {

std::optional<int> ReadCheckedField(ConversionView& view, FieldId field, std::size_t length) {
  const std::variant<int, FieldFault> read = ReadHexField(view.FieldText(field), length);
  if (const auto* fault = std::get_if<FieldFault>(&read)) {
    // In a field of two, "0G" is reported as a wrong digit and "0G0" as a wrong length.
    ShowInputError(view,
                   *fault == FieldFault::WrongLength ? messages::kWrongLength : messages::kNotHexDigit,
                   field);
    return std::nullopt;
  }
  return std::get<int>(read);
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
