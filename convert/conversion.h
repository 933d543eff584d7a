#pragma once

// The two conversions between a ROM file offset and the SNES CPU address that
// shows the same byte. They reach the main window only through ConversionView,
// so they build and run without any windowing toolkit.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace bankwright {

enum class MapKind { LoRom00, LoRom80, HiRom };

// The main window's five text fields by control name: ROM bank, ROM low word,
// SNES bank, SNES address, and the hidden scratch field.
enum class FieldId { Text1, Text2, Text3, Text4, Text5 };

inline constexpr std::array kFieldIds{FieldId::Text1, FieldId::Text2, FieldId::Text3, FieldId::Text4,
                                      FieldId::Text5};

// The control name, which is also the field's object name on the main window.
[[nodiscard]] constexpr std::string_view FieldName(FieldId field) {
  constexpr std::array<std::string_view, kFieldIds.size()> kNames{"Text1", "Text2", "Text3", "Text4",
                                                                  "Text5"};
  return kNames[static_cast<std::size_t>(field)];
}

// Both directions read and write six hex digits as a bank field of two
// characters (Text1, Text3) and a word field of four (Text2, Text4).
inline constexpr int kBankCharacters = 2;
inline constexpr int kWordCharacters = 4;

class ConversionView {
 public:
  virtual ~ConversionView() = default;
  virtual std::string FieldText(FieldId field) const = 0;
  // Replaces the whole text; on the main window the field's change rule runs
  // before this returns.
  virtual void SetFieldText(FieldId field, const std::string& text) = 0;
  virtual MapKind ChosenMap() const = 0;
  virtual bool HeaderChecked() const = 0;
  // Modal: returns only once the user has dismissed the box.
  virtual void ShowMessageBox(const std::string& message, const std::string& title) = 0;
  virtual void FocusField(FieldId field) = 0;
};

// Text1:Text2 (file offset) to Text3:Text4 (SNES bank and address).
void RomToSnes(ConversionView& view);
// Text3:Text4 (SNES bank and address) to Text1:Text2 (file offset).
void SnesToRom(ConversionView& view);

}  // namespace bankwright
