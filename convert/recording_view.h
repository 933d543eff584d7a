#pragma once

// A ConversionView held in memory: five texts, a map, a header flag, and a
// record of everything a conversion did to it, in order.

#include <array>
#include <string>
#include <variant>
#include <vector>

#include "convert/conversion.h"

namespace bankwright {

struct FieldWritten {
  FieldId field;
  std::string text;
  bool operator==(const FieldWritten&) const = default;
};

struct MessageBoxShown {
  std::string message;
  std::string title;
  bool operator==(const MessageBoxShown&) const = default;
};

struct FocusMoved {
  FieldId field;
  bool operator==(const FocusMoved&) const = default;
};

using ViewEvent = std::variant<FieldWritten, MessageBoxShown, FocusMoved>;

class RecordingView final : public ConversionView {
 public:
  explicit RecordingView(MapKind map = MapKind::LoRom00, bool header = true);

  // Sets up the view; none of these is recorded as an event.
  void Fill(FieldId field, std::string text);
  void ChooseMap(MapKind map) { map_ = map; }
  void CheckHeader(bool header) { header_ = header; }
  // Forgets the record but keeps its storage, so a loop allocates once.
  void ForgetEvents() { events_.clear(); }

  [[nodiscard]] const std::vector<ViewEvent>& Events() const { return events_; }

  std::string FieldText(FieldId field) const override;
  void SetFieldText(FieldId field, const std::string& text) override;
  MapKind ChosenMap() const override { return map_; }
  bool HeaderChecked() const override { return header_; }
  void ShowMessageBox(const std::string& message, const std::string& title) override;
  void FocusField(FieldId field) override;

 private:
  static constexpr std::size_t kFieldCount = 5;
  std::array<std::string, kFieldCount> texts_;
  MapKind map_;
  bool header_;
  std::vector<ViewEvent> events_;
};

}  // namespace bankwright
