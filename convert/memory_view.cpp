/*
 * Stands in for the window: texts sit in an array indexed by field, and writes, boxes and focus
 * moves join one list in call order.
 */
#include "convert/memory_view.h"

#include <utility>

namespace bankwright {
namespace {

std::size_t IndexOf(FieldId field) { return static_cast<std::size_t>(field); }

}  // namespace

MemoryView::MemoryView(MapKind map, bool header) : map_(map), header_(header) {}

// Adds no event, unlike SetFieldText, which changes the same stored text and also records the
// write.
void MemoryView::Fill(FieldId field, std::string text) { texts_[IndexOf(field)] = std::move(text); }

std::string MemoryView::FieldText(FieldId field) const { return texts_[IndexOf(field)]; }

void MemoryView::SetFieldText(FieldId field, const std::string& text) {
  texts_[IndexOf(field)] = text;
  events_.emplace_back(FieldWritten{field, text});
}

void MemoryView::ShowMessageBox(const std::string& message, const std::string& title) {
  events_.emplace_back(MessageBoxShown{message, title});
}

void MemoryView::FocusField(FieldId field) { events_.emplace_back(FocusMoved{field}); }

}  // namespace bankwright
