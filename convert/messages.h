#pragma once

// Every text the conversions show, exactly as the user sees it.

#include <string_view>

namespace bankwright::messages {

inline constexpr std::string_view kErrorTitle = "Error";

inline constexpr std::string_view kWrongLength = "You must enter a 6 digit, hexadecimal number.";
inline constexpr std::string_view kNotHexDigit = "You must enter a valid HEX digit.";

// File offset to SNES address.
inline constexpr std::string_view kOffsetTooSmall =
    "Hex address too small! must be bigger than $00,0200 or header flag must be turned off.";
inline constexpr std::string_view kOffsetTooBig = "HEX address too big! cannot exeed $3F,FFFF.";
inline constexpr std::string_view kOffsetTooBigWithHeader =
    "HEX address too big! cannot exeed $40,01FF.";
inline constexpr std::string_view kLoRom00OffsetLimit = "Hex address cannot exceed $2FFFFF";
inline constexpr std::string_view kLoRom00OffsetLimitWithHeader = "Hex address cannot exceed $3001FF";
inline constexpr std::string_view kLoRom80OffsetLimit = "Hex address cannot exceed $1FFFFF";
inline constexpr std::string_view kLoRom80OffsetLimitWithHeader = "Hex address cannot exceed $2001FF";

// SNES address to file offset.
inline constexpr std::string_view kHiRomBankTooLow =
    "65c816 address not high enough! Must be greater than $C0:0000.";
inline constexpr std::string_view kLoRom00BankOutside =
    "You must enter a bank within the proper region.  (00:8000-3F:000, A0:8000-BF:FFFF)";
inline constexpr std::string_view kLoRom80BankOutside =
    "You must enter a bank within the proper region.  (80:8000-9F:000, 40:8000-5F:FFFF)";
inline constexpr std::string_view kAddressBelowRom =
    "You must enter an address within the $8000-$FFFF range.";

}  // namespace bankwright::messages
