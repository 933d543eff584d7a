#pragma once

// Every text the conversions show, exactly as the user sees it. The view
// takes its texts as std::string, so each is made once, not at every error.

#include <string>

namespace bankwright::messages {

inline const std::string kErrorTitle = "Error";

inline const std::string kWrongLength = "You must enter a 6 digit, hexadecimal number.";
inline const std::string kNotHexDigit = "You must enter a valid HEX digit.";

// File offset to SNES address.
inline const std::string kOffsetTooSmall =
    "Hex address too small! must be bigger than $00,0200 or header flag must be turned off.";
inline const std::string kOffsetTooBig = "HEX address too big! cannot exeed $3F,FFFF.";
inline const std::string kOffsetTooBigWithHeader =
    "HEX address too big! cannot exeed $40,01FF.";
inline const std::string kLoRom00OffsetLimit = "Hex address cannot exceed $2FFFFF";
inline const std::string kLoRom00OffsetLimitWithHeader = "Hex address cannot exceed $3001FF";
inline const std::string kLoRom80OffsetLimit = "Hex address cannot exceed $1FFFFF";
inline const std::string kLoRom80OffsetLimitWithHeader = "Hex address cannot exceed $2001FF";

// SNES address to file offset.
inline const std::string kHiRomBankTooLow =
    "65c816 address not high enough! Must be greater than $C0:0000.";
inline const std::string kLoRom00BankOutside =
    "You must enter a bank within the proper region.  (00:8000-3F:000, A0:8000-BF:FFFF)";
inline const std::string kLoRom80BankOutside =
    "You must enter a bank within the proper region.  (80:8000-9F:000, 40:8000-5F:FFFF)";
inline const std::string kAddressBelowRom =
    "You must enter an address within the $8000-$FFFF range.";

}  // namespace bankwright::messages
