#pragma once

// Both directions read a six-digit number from a two-character and a
// four-character field, checked in one fixed order.

#include <optional>

#include "convert/conversion.h"

namespace bankwright {

struct SixDigitInput {
  int high;  // the two-character field, $00 to $FF
  int low;   // the four-character field, $0000 to $FFFF
};

// Reports the first fault through ShowInputError and gives nothing; the
// four-character field is not looked at while the other is at fault.
[[nodiscard]] std::optional<SixDigitInput> ReadSixDigitInput(ConversionView& view, FieldId highField,
                                                             FieldId lowField);

}  // namespace bankwright
