/*
 * Implements the view on which a conversion runs, with plain strings for its fields. Calls that
 * write a field, show a box or move the focus are added to one event list in call order, whereas
 * Fill changes a text without a trace. ViewOf sets up its inputs through Fill, so EventsOfRun
 * returns only what the conversion did.
 */
#include "test_support/recording_view.h"

#include <utility>

namespace bankwright {
namespace {

std::size_t IndexOf(FieldId field) { return static_cast<std::size_t>(field); }

}  // namespace

RecordingView::RecordingView(MapKind map, bool header) : map_(map), header_(header) {}

void RecordingView::Fill(FieldId field, std::string text) { texts_[IndexOf(field)] = std::move(text); }

std::string RecordingView::FieldText(FieldId field) const { return texts_[IndexOf(field)]; }

// Stores the text as well as recording it, so a later FieldText in the same run reads the new
// value.
void RecordingView::SetFieldText(FieldId field, const std::string& text) {
  texts_[IndexOf(field)] = text;
  events_.emplace_back(FieldWritten{field, text});
}

void RecordingView::ShowMessageBox(const std::string& message, const std::string& title) {
  events_.emplace_back(MessageBoxShown{message, title});
}

void RecordingView::FocusField(FieldId field) { events_.emplace_back(FocusMoved{field}); }

RecordingView ViewOf(const ConversionInput& input, FieldId highField, FieldId lowField) {
  RecordingView view(input.map, input.header);
  view.Fill(highField, input.high);
  view.Fill(lowField, input.low);
  return view;
}

std::vector<ViewEvent> EventsOfRun(Conversion conversion, const ConversionInput& input,
                                   FieldId highField, FieldId lowField) {
  RecordingView view = ViewOf(input, highField, lowField);
  conversion(view);
  // Copies the record, since the view ends with this function.
  return view.Events();
}

}  // namespace bankwright
