#pragma once

// One row of a conversion's case table and the check that runs it.

#include <string>
#include <vector>

#include "convert/conversion.h"
#include "convert/recording_view.h"

namespace bankwright {

struct ConversionCase {
  MapKind map;
  bool header;
  std::string high;  // the two-character input field
  std::string low;   // the four-character input field
  std::vector<ViewEvent> expected;
};

// Runs the conversion with stale texts in every other field and checks the
// events it caused; after an error, also that no field's text changed.
void ExpectConversion(Conversion conversion, FieldId highField, FieldId lowField,
                      const ConversionCase& row);

}  // namespace bankwright
