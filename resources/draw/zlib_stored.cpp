/*
 * Splits the data into stored blocks of at most 65535 bytes between a two-byte header and a
 * checksum of the unwrapped data. Block lengths are little-endian but the closing Adler-32 is
 * big-endian.
 */
#include "zlib_stored.h"

#include <algorithm>
#include <cstddef>

#include "checksums.h"

namespace {

// Deflate with a 32 KiB window, no preset dictionary; 0x7801 is a multiple of 31 as zlib asks.
constexpr std::uint8_t kCompressionMethod = 0x78;
constexpr std::uint8_t kFlags = 0x01;
constexpr std::size_t kLargestStoredBlock = 0xFFFF;
constexpr std::uint8_t kStoredBlock = 0x00;
constexpr std::uint8_t kFinalStoredBlock = 0x01;

}  // namespace

Bytes StoredZlibStream(std::span<const std::uint8_t> data) {
  Bytes stream{kCompressionMethod, kFlags};
  std::size_t start = 0;
  // 70000 bytes become blocks of 65535 and 4465, only the second marked final. The test comes last
  // so that empty data still gets its one final block.
  do {
    const std::size_t length = std::min(kLargestStoredBlock, data.size() - start);
    const bool last = start + length == data.size();
    stream.push_back(last ? kFinalStoredBlock : kStoredBlock);
    AppendLe16(stream, static_cast<std::uint16_t>(length));
    // Deflate stores the length's complement as a check.
    AppendLe16(stream, static_cast<std::uint16_t>(~length & 0xFFFFu));
    AppendAll(stream, data.subspan(start, length));
    start += length;
  } while (start < data.size());
  AppendBe32(stream, Adler32(data));
  return stream;
}
