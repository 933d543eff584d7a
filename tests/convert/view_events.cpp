/*
 * Small builders give lists of view events in a fixed order, and the PrintTo overloads write
 * single events as text. GoogleTest finds those overloads by argument type when it reports a
 * value, so they must stay in the namespace of the types.
 */
#include "view_events.h"

#include <utility>

namespace bankwright {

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

std::vector<ViewEvent> Rejected(std::string_view message, FieldId focus) {
  return {MessageBoxShown{std::string(message), "Error"}, FocusMoved{focus}};
}

std::vector<ViewEvent> WroteSnes(std::string bank, std::string address) {
  return {FieldWritten{FieldId::Text3, std::move(bank)},
          FieldWritten{FieldId::Text4, std::move(address)}};
}

// The low word comes before the bank, the reverse of WroteSnes. Vectors compare element by
// element, so the order counts.
std::vector<ViewEvent> WroteRom(std::string bank, std::string lowWord) {
  return {FieldWritten{FieldId::Text2, std::move(lowWord)},
          FieldWritten{FieldId::Text1, std::move(bank)}};
}

std::vector<ViewEvent> WroteRom(std::string bank, std::string lowWord, std::string scratch) {
  return {FieldWritten{FieldId::Text5, std::move(scratch)},
          FieldWritten{FieldId::Text2, std::move(lowWord)},
          FieldWritten{FieldId::Text1, std::move(bank)}};
}

}  // namespace bankwright
