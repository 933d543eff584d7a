/*
 * Assembles a palette PNG in memory, chunk by chunk in the order the format requires: header,
 * palette, alpha if there is any, pixels, end. PngFile chooses the bit depth once and passes it to
 * both HeaderChunk and Scanlines, which must agree or the rows would be misread. AppendChunk
 * frames each piece with its length and CRC.
 */
#include "png_file.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <string_view>

#include "checksums.h"
#include "indexed_image.h"
#include "packed_row.h"
#include "zlib_stored.h"

namespace {

constexpr std::array<std::uint8_t, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr std::uint8_t kPaletteColourType = 3;
constexpr std::uint8_t kNoFilter = 0;
constexpr std::uint8_t kOpaque = 255;

// The length counts the data alone, while the CRC covers type and data, which is why those two are
// joined first. An empty chunk such as IEND takes 12 bytes.
void AppendChunk(Bytes& png, std::string_view type, std::span<const std::uint8_t> data) {
  AppendBe32(png, CheckedU32(data.size()));
  Bytes typeAndData(type.begin(), type.end());
  AppendAll(typeAndData, data);
  AppendAll(png, typeAndData);
  AppendBe32(png, Crc32(typeAndData));
}

Bytes HeaderChunk(const IndexedImage& image, std::uint8_t bitDepth) {
  Bytes header;
  AppendBe32(header, CheckedU32(image.Width()));
  AppendBe32(header, CheckedU32(image.Height()));
  // Bit depth, colour type, then deflate, adaptive filtering and no interlace, all zero.
  header.insert(header.end(), {bitDepth, kPaletteColourType, 0, 0, 0});
  return header;
}

Bytes Scanlines(const IndexedImage& image, std::uint8_t bitDepth) {
  Bytes scanlines;
  for (std::size_t row = 0; row < image.Height(); ++row) {
    // Each row begins with its own filter byte, so 16 pixels at 4 bits take 9 bytes.
    scanlines.push_back(kNoFilter);
    AppendAll(scanlines, PackedRow(image.Row(row), bitDepth));
  }
  return scanlines;
}

}  // namespace

Bytes PngFile(const IndexedImage& image) {
  const auto& palette = image.Palette();
  // The whole palette counts, padding included. With 16 entries the highest index is 15, which
  // just fits 4 bits.
  const std::uint8_t bitDepth = palette.size() <= 16 ? 4 : 8;

  Bytes colours;
  for (const Rgba& colour : palette) {
    colours.insert(colours.end(), {colour.red, colour.green, colour.blue});
  }
  // tRNS may stop after the last entry that is not opaque; readers take the rest as opaque.
  const auto lastSeeThrough = std::find_if(palette.rbegin(), palette.rend(), [](const Rgba& colour) {
    return colour.alpha != kOpaque;
  });
  // base() points one past the entry found: alphas 0, 255, 128, 255 store the first three. If all
  // are opaque it equals begin(), nothing is copied and the tRNS chunk is left out.
  Bytes alphas;
  std::transform(palette.begin(), lastSeeThrough.base(), std::back_inserter(alphas),
                 [](const Rgba& colour) { return colour.alpha; });

  Bytes png(kSignature.begin(), kSignature.end());
  AppendChunk(png, "IHDR", HeaderChunk(image, bitDepth));
  AppendChunk(png, "PLTE", colours);
  if (!alphas.empty()) {
    AppendChunk(png, "tRNS", alphas);
  }
  AppendChunk(png, "IDAT", StoredZlibStream(Scanlines(image, bitDepth)));
  AppendChunk(png, "IEND", {});
  return png;
}
