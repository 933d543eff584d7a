/*
 * Builds the event lists that tests expect and prints events readably when a comparison fails.
 * Rejected, WroteSnes and WroteRom fix the order of events as well as their contents, because
 * ExpectConversion compares whole lists in sequence.
 */
#include "expected_events.h"

#include <gtest/gtest.h>

#include <utility>

#include "convert/memory_map.h"
#include "tests/quoted_texts.h"

namespace bankwright {

// GoogleTest finds these PrintTo overloads through the argument's namespace, so they must stay in
// bankwright beside the types they print.
void PrintTo(FieldId field, std::ostream* out) { *out << FieldName(field); }

void PrintTo(const FieldWritten& event, std::ostream* out) {
  PrintTo(event.field, out);
  *out << " = \"" << event.text << '"';
}

void PrintTo(const MessageBoxShown& event, std::ostream* out) {
  *out << "box \"" << event.message << "\" titled \"" << event.title << '"';
}

void PrintTo(const FocusMoved& event, std::ostream* out) {
  *out << "focus to ";
  PrintTo(event.field, out);
}

// The box comes before the focus move, and no field is written.
std::vector<ViewEvent> Rejected(std::string_view message, FieldId focus) {
  return {MessageBoxShown{std::string(message), quoted::kErrorTitle}, FocusMoved{focus}};
}

std::vector<ViewEvent> WroteSnes(std::string bank, std::string address) {
  return {FieldWritten{FieldId::Text3, std::move(bank)},
          FieldWritten{FieldId::Text4, std::move(address)}};
}

// The low word is written first and the bank second, the reverse of the parameter order.
std::vector<ViewEvent> WroteRom(std::string bank, std::string lowWord) {
  return {FieldWritten{FieldId::Text2, std::move(lowWord)},
          FieldWritten{FieldId::Text1, std::move(bank)}};
}

// For runs that also write Text5, which happens before either result is written.
std::vector<ViewEvent> WroteRom(std::string bank, std::string lowWord, std::string scratch) {
  return {FieldWritten{FieldId::Text5, std::move(scratch)},
          FieldWritten{FieldId::Text2, std::move(lowWord)},
          FieldWritten{FieldId::Text1, std::move(bank)}};
}

void ExpectConversion(Conversion conversion, FieldId highField, FieldId lowField,
                      const ConversionCase& row) {
  const ConversionInput input{row.map, row.header, row.high, row.low};
  RecordingView view = ViewOf(input, highField, lowField);
  for (const FieldId field : kFieldIds) {
    if (field != highField && field != lowField) {
      // Marks the fields that are not inputs, so a text taken from one of them is recognisable in
      // the recorded events.
      view.Fill(field, "stale " + std::string(FieldName(field)));
    }
  }
  const RecordingView before = view;

  conversion(view);

  // Names the map, header setting and both inputs, since every row fails at the same source lines.
  const std::string where = std::string(MemoryMapOf(input.map).name) + (input.header ? " with" : " without") +
                            " header, \"" + input.high + "\", \"" + input.low + '"';
  // Vector equality checks the number and order of events too; an empty expected list means the
  // conversion must do nothing recorded.
  EXPECT_EQ(view.Events(), row.expected) << where;
  // The empty test must come first, as front() needs an element.
  if (!row.expected.empty() && std::holds_alternative<MessageBoxShown>(row.expected.front())) {
    for (const FieldId field : kFieldIds) {
      EXPECT_EQ(view.FieldText(field), before.FieldText(field)) << where;
    }
  }
}

}  // namespace bankwright
