#include "conversion_case.h"

#include <gtest/gtest.h>

#include <array>

#include "view_events.h"

namespace bankwright {

void ExpectConversion(Conversion conversion, FieldId highField, FieldId lowField,
                      const ConversionCase& row) {
  constexpr std::array kAllFields{FieldId::Text1, FieldId::Text2, FieldId::Text3, FieldId::Text4,
                                  FieldId::Text5};
  RecordingView view(row.map, row.header);
  for (const FieldId field : kAllFields) {
    view.Fill(field, "stale " + std::to_string(static_cast<int>(field)));
  }
  view.Fill(highField, row.high);
  view.Fill(lowField, row.low);
  const RecordingView before = view;

  conversion(view);

  const std::string where = std::string(MapName(row.map)) + (row.header ? " with" : " without") +
                            " header, \"" + row.high + "\", \"" + row.low + '"';
  EXPECT_EQ(view.Events(), row.expected) << where;
  if (!row.expected.empty() && std::holds_alternative<MessageBoxShown>(row.expected.front())) {
    for (const FieldId field : kAllFields) {
      EXPECT_EQ(view.FieldText(field), before.FieldText(field)) << where;
    }
  }
}

}  // namespace bankwright
