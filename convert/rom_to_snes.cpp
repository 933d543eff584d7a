/*
 * Turns the file offset into a bank and address in steps that each can end the run: read the
 * fields, take off the header, look the offset up in the chosen map. A failure shows one message
 * and leaves the output fields untouched. Both outputs are written only after the lookup has
 * succeeded.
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
namespace {

const std::string& MessageFor(OffsetError error, const MemoryMap& map, bool header) {
  switch (error) {
    case OffsetError::InHeader:
      return messages::kOffsetTooSmall;
    case OffsetError::PastReach:
      return kPastReachMessage.For(header);
    case OffsetError::PastMapEnd:
      return map.pastEndMessage.For(header);
  }
  return messages::kOffsetTooSmall;
}

}  // namespace

// $01:0200 in a file with header is $02:8000 under LoRom00.
void RomToSnes(ConversionView& view) {
  const std::optional<SixDigitInput> fileOffset =
      ReadSixDigitInput(view, FieldId::Text1, FieldId::Text2);
  if (!fileOffset) {
    return;
  }
  const MemoryMap& map = MemoryMapOf(view.ChosenMap());
  const bool header = view.HeaderChecked();

  // The checked fields give at most $FFFFFF, which fits an int. With a header, $00:0100 becomes
  // -$100, which SnesAddressOf reports as InHeader.
  const int romOffset = RomOffsetOfFileOffset(fileOffset->high * 0x10000 + fileOffset->low, header);
  const std::variant<SnesAddress, OffsetError> located = SnesAddressOf(map, romOffset);
  if (const auto* error = std::get_if<OffsetError>(&located)) {
    ShowInputError(view, MessageFor(*error, map, header), FieldId::Text1);
    return;
  }
  const auto& snes = std::get<SnesAddress>(located);
  // Bank 2 becomes "2" and then "02", the length SnesToRom requires when it reads the field back.
  view.SetFieldText(FieldId::Text3, PadLeftZeros(HexText(snes.bank), kBankCharacters));
  view.SetFieldText(FieldId::Text4, PadLeftZeros(HexText(snes.address), kWordCharacters));
}

}  // namespace bankwright
