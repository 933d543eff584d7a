/*
 * Runs the lookup the other way, from bank and address to ROM offset, then adds the header and
 * splits the sum over the two file offset fields. An error ends the run before anything is
 * written.
 */
#include <optional>
#include <string>
#include <variant>

#include "convert/conversion.h"
#include "convert/hex_field.h"
#include "convert/input_fields.h"
#include "convert/memory_map.h"
#include "convert/messages.h"

namespace bankwright {

// $02:8000 under LoRom00 is $01:0200 in a file with header.
void SnesToRom(ConversionView& view) {
  const std::optional<SixDigitInput> input = ReadSixDigitInput(view, FieldId::Text3, FieldId::Text4);
  if (!input) {
    return;
  }
  const MemoryMap& map = MemoryMapOf(view.ChosenMap());
  const bool header = view.HeaderChecked();

  const std::variant<int, AddressError> located = RomOffsetOf(map, {input->high, input->low});
  if (const auto* error = std::get_if<AddressError>(&located)) {
    // Under LoRom00, $40:8000 sends the focus to the bank field and $02:7FFF to the address field.
    // HiRom's banks start at address 0, so there only the bank can be at fault.
    if (*error == AddressError::BankOutsideMap) {
      ShowInputError(view, map.bankOutsideMessage, FieldId::Text3);
    } else {
      ShowInputError(view, messages::kAddressBelowRom, FieldId::Text4);
    }
    return;
  }
  const int romOffset = std::get<int>(located);
  if (IsLoRom(map)) {
    // LoROM runs leave the offset within the ROM proper behind, unpadded.
    view.SetFieldText(FieldId::Text5, HexText(romOffset));
  }
  const int fileOffset = FileOffsetOfRomOffset(romOffset, header);
  // $010200 splits into "0200" and "01". The highest result, $4001FF, still leaves a bank of two
  // digits.
  view.SetFieldText(FieldId::Text2, PadLeftZeros(HexText(fileOffset % 0x10000), kWordCharacters));
  view.SetFieldText(FieldId::Text1, PadLeftZeros(HexText(fileOffset / 0x10000), kBankCharacters));
}

}  // namespace bankwright
