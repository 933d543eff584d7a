#pragma once

// Both directions read a six-digit number from a bank field and a word
// field, checked in one fixed order.

#include <cstddef>
#include <optional>
#include <variant>

#include "convert/conversion.h"
#include "convert/hex_field.h"
#include "convert/messages.h"

namespace bankwright {

struct SixDigitInput {
  int high;  // the two-character field, $00 to $FF
  int low;   // the four-character field, $0000 to $FFFF
};

// The field's value, or nothing once its fault is reported through
// ShowInputError.
[[nodiscard]] inline std::optional<int> ReadCheckedField(ConversionView& view, FieldId field,
                                                         std::size_t length) {
  const std::variant<int, FieldFault> read = ReadHexField(view.FieldText(field), length);
  if (const auto* fault = std::get_if<FieldFault>(&read)) {
    ShowInputError(view,
                   *fault == FieldFault::WrongLength ? messages::kWrongLength : messages::kNotHexDigit,
                   field);
    return std::nullopt;
  }
  return std::get<int>(read);
}

// Reports the first fault through ShowInputError and gives nothing; the
// four-character field is not looked at while the other is at fault.
[[nodiscard]] inline std::optional<SixDigitInput> ReadSixDigitInput(ConversionView& view,
                                                                    FieldId highField,
                                                                    FieldId lowField) {
  const std::optional<int> high = ReadCheckedField(view, highField, kBankCharacters);
  if (!high) {
    return std::nullopt;
  }
  const std::optional<int> low = ReadCheckedField(view, lowField, kWordCharacters);
  if (!low) {
    return std::nullopt;
  }
  return SixDigitInput{*high, *low};
}

}  // namespace bankwright
