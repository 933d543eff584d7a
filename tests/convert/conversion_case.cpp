/*
 * Runs one table row on a recording view and compares the complete event list, so an extra,
 * missing or reordered event fails just as a wrong text does.
 */
#include "conversion_case.h"

#include <gtest/gtest.h>

#include <string>

#include "convert/memory_map.h"
#include "view_events.h"

namespace bankwright {

void ExpectConversion(Conversion conversion, FieldId highField, FieldId lowField,
                      const ConversionCase& row) {
  const ConversionInput input{row.map, row.header, row.high, row.low};
  RecordingView view = ViewOf(input, highField, lowField);
  for (const FieldId field : kFieldIds) {
    if (field != highField && field != lowField) {
      // Each stale text names its field, so a conversion that copies from the wrong one shows
      // which in the failure.
      view.Fill(field, "stale " + std::string(FieldName(field)));
    }
  }
  // Taken after the fills and before the run, to hold the starting texts.
  const RecordingView before = view;

  conversion(view);

  const std::string where = std::string(MemoryMapOf(input.map).name) + (input.header ? " with" : " without") +
                            " header, \"" + input.high + "\", \"" + input.low + '"';
  EXPECT_EQ(view.Events(), row.expected) << where;
  // The expected events, not the actual ones, decide whether this is an error row.
  if (!row.expected.empty() && std::holds_alternative<MessageBoxShown>(row.expected.front())) {
    for (const FieldId field : kFieldIds) {
      EXPECT_EQ(view.FieldText(field), before.FieldText(field)) << where;
    }
  }
}

}  // namespace bankwright
