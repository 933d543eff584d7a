#pragma once

#include <span>

#include "byte_append.h"

// Wraps bytes in a zlib stream of uncompressed deflate blocks: no compressor needed,
// and every PNG reader accepts it. The pictures are small, so the size does not matter.
[[nodiscard]] Bytes StoredZlibStream(std::span<const std::uint8_t> data);
