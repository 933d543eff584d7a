#pragma once

#include <cstdint>
#include <span>

// CRC-32 of PNG chunks (polynomial 0xEDB88320, reflected); "123456789" gives 0xCBF43926.
[[nodiscard]] std::uint32_t Crc32(std::span<const std::uint8_t> bytes);

// Adler-32 that closes a zlib stream; "Wikipedia" gives 0x11E60398.
[[nodiscard]] std::uint32_t Adler32(std::span<const std::uint8_t> bytes);
