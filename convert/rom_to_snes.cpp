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

// The limits the messages name are file offsets, so they move with the header.
struct LimitMessage {
  const std::string& withoutHeader;
  const std::string& withHeader;

  [[nodiscard]] constexpr const std::string& For(bool header) const {
    return header ? withHeader : withoutHeader;
  }
};

constexpr LimitMessage kPastReach{messages::kOffsetTooBig, messages::kOffsetTooBigWithHeader};

constexpr LimitMessage PastMapEndMessage(MapKind map) {
  switch (map) {
    case MapKind::LoRom00:
      return {messages::kLoRom00OffsetLimit, messages::kLoRom00OffsetLimitWithHeader};
    case MapKind::LoRom80:
      return {messages::kLoRom80OffsetLimit, messages::kLoRom80OffsetLimitWithHeader};
    case MapKind::HiRom:
      break;
  }
  // HiROM's banks end where the 4 MiB reach does.
  return kPastReach;
}

const std::string& MessageFor(OffsetError error, MapKind map, bool header) {
  switch (error) {
    case OffsetError::InHeader:
      return messages::kOffsetTooSmall;
    case OffsetError::PastReach:
      return kPastReach.For(header);
    case OffsetError::PastMapEnd:
      return PastMapEndMessage(map).For(header);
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
  const MapKind map = view.ChosenMap();
  const bool header = view.HeaderChecked();

  const int romOffset = RomOffsetOfFileOffset(fileOffset->high * 0x10000 + fileOffset->low, header);
  const std::variant<SnesAddress, OffsetError> located = SnesAddressOf(map, romOffset);
  if (const auto* error = std::get_if<OffsetError>(&located)) {
    ShowInputError(view, MessageFor(*error, map, header), FieldId::Text1);
    return;
  }
  const auto& snes = std::get<SnesAddress>(located);
  view.SetFieldText(FieldId::Text3, PadLeftZeros(HexText(snes.bank), 2));
  view.SetFieldText(FieldId::Text4, PadLeftZeros(HexText(snes.address), 4));
}

}  // namespace bankwright
