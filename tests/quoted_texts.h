#pragma once

// The user's texts as quoted in the program's documentation, typed out again
// here, once for every test, so that a slip in the program's own copy shows.

namespace bankwright::quoted {

inline constexpr const char* kErrorTitle = "Error";
inline constexpr const char* kLength = "You must enter a 6 digit, hexadecimal number.";
inline constexpr const char* kDigit = "You must enter a valid HEX digit.";
inline constexpr const char* kTooSmall =
    "Hex address too small! must be bigger than $00,0200 or header flag must be turned off.";
inline constexpr const char* kTooBig = "HEX address too big! cannot exeed $3F,FFFF.";
inline constexpr const char* kTooBigHeader = "HEX address too big! cannot exeed $40,01FF.";
inline constexpr const char* kBeyond2FFFFF = "Hex address cannot exceed $2FFFFF";
inline constexpr const char* kBeyond3001FF = "Hex address cannot exceed $3001FF";
inline constexpr const char* kBeyond1FFFFF = "Hex address cannot exceed $1FFFFF";
inline constexpr const char* kBeyond2001FF = "Hex address cannot exceed $2001FF";
inline constexpr const char* kNotHighEnough =
    "65c816 address not high enough! Must be greater than $C0:0000.";
inline constexpr const char* kRegion00 =
    "You must enter a bank within the proper region.  (00:8000-3F:000, A0:8000-BF:FFFF)";
inline constexpr const char* kRegion80 =
    "You must enter a bank within the proper region.  (80:8000-9F:000, 40:8000-5F:FFFF)";
inline constexpr const char* kAddress = "You must enter an address within the $8000-$FFFF range.";

}  // namespace bankwright::quoted
