/*
 * Writes indexed images as the bytes of a BMP file with 8 bits a pixel or an ICO file with 4. Both
 * formats share the info header, the colour table and the bottom-up rows; an icon image adds a
 * one-bit mask. Pixel rows are built before the headers, because the headers state their size. A
 * palette that does not fill the bit depth, or an icon side out of range, throws
 * std::invalid_argument.
 */
#include "bitmap_files.h"

#include <cstddef>
#include <stdexcept>
#include <vector>

#include "indexed_image.h"
#include "packed_row.h"

namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::size_t kInfoHeaderSize = 40;
constexpr std::size_t kIconDirectorySize = 6;
constexpr std::size_t kIconEntrySize = 16;
constexpr std::size_t kLargestIconSide = 256;
constexpr std::uint32_t kPixelsPerMetreAt96Dpi = 3780;
constexpr std::uint16_t kIconResourceType = 1;
constexpr std::uint16_t kIconBits = 4;
constexpr std::uint16_t kBmpBits = 8;

// Bitmap rows run from the bottom up, each padded to a multiple of four bytes.
Bytes BottomUpRows(const std::vector<Bytes>& topDownRows) {
  Bytes rows;
  for (auto row = topDownRows.rbegin(); row != topDownRows.rend(); ++row) {
    AppendAll(rows, *row);
    // A row of 71 bytes has remainder 3 and gets 1 zero byte; the outer % 4 keeps a row of 72 from
    // getting 4.
    rows.resize(rows.size() + (4 - row->size() % 4) % 4, 0);
  }
  return rows;
}

Bytes ColourRows(const IndexedImage& image, std::size_t bitsPerPixel) {
  std::vector<Bytes> rows;
  for (std::size_t row = 0; row < image.Height(); ++row) {
    rows.push_back(PackedRow(image.Row(row), bitsPerPixel));
  }
  return BottomUpRows(rows);
}

// One bit a pixel: 1 where the pixel's colour is fully transparent, so the screen shows through.
Bytes MaskRows(const IndexedImage& image) {
  std::vector<Bytes> rows;
  for (std::size_t row = 0; row < image.Height(); ++row) {
    std::vector<std::uint8_t> mask;
    for (const std::uint8_t index : image.Row(row)) {
      mask.push_back(image.Palette()[index].alpha == 0 ? 1 : 0);
    }
    rows.push_back(PackedRow(mask, 1));
  }
  return BottomUpRows(rows);
}

void RequirePaletteOf(const IndexedImage& image, std::size_t bitsPerPixel) {
  if (image.Palette().size() != std::size_t{1} << bitsPerPixel) {
    throw std::invalid_argument("a bitmap of this depth needs a full palette");
  }
}

// The header an icon image shares with a BMP file; an icon's height counts its mask too.
void AppendInfoHeader(Bytes& bytes, const IndexedImage& image, std::uint16_t bitsPerPixel,
                      std::size_t headerHeight, std::size_t pixelBytes, std::uint32_t pixelsPerMetre) {
  AppendLe32(bytes, CheckedU32(kInfoHeaderSize));
  AppendLe32(bytes, CheckedU32(image.Width()));
  AppendLe32(bytes, CheckedU32(headerHeight));
  AppendLe16(bytes, 1);  // planes
  AppendLe16(bytes, bitsPerPixel);
  AppendLe32(bytes, 0);  // uncompressed
  AppendLe32(bytes, CheckedU32(pixelBytes));
  AppendLe32(bytes, pixelsPerMetre);
  AppendLe32(bytes, pixelsPerMetre);
  AppendLe32(bytes, CheckedU32(image.Palette().size()));  // colours used
  AppendLe32(bytes, 0);                                    // all colours important
}

void AppendColourTable(Bytes& bytes, const IndexedImage& image) {
  for (const Rgba& colour : image.Palette()) {
    // The file order is blue, green, red and a reserved zero. Alpha is not stored here; in icons
    // it survives only as the mask.
    bytes.insert(bytes.end(), {colour.blue, colour.green, colour.red, 0});
  }
}

Bytes IconImage(const IndexedImage& image) {
  RequirePaletteOf(image, kIconBits);
  const Bytes colourRows = ColourRows(image, kIconBits);
  const Bytes maskRows = MaskRows(image);
  Bytes bytes;
  // At 32 × 32 the header states height 64 and 512 + 128 = 640 pixel bytes: 16 bytes of colour and
  // 4 of mask per row.
  AppendInfoHeader(bytes, image, kIconBits, 2 * image.Height(), colourRows.size() + maskRows.size(), 0);
  AppendColourTable(bytes, image);
  AppendAll(bytes, colourRows);
  AppendAll(bytes, maskRows);
  return bytes;
}

// An icon entry stores a side of 256 as 0.
std::uint8_t IconSide(std::size_t side) {
  if (side == 0 || side > kLargestIconSide) {
    throw std::invalid_argument("icon images are 1 to 256 pixels a side");
  }
  // Only 256 is changed by the remainder, and the range check keeps 0 free to mean 256.
  return static_cast<std::uint8_t>(side % kLargestIconSide);
}

}  // namespace

Bytes BmpFile(const IndexedImage& image) {
  RequirePaletteOf(image, kBmpBits);
  const Bytes pixelRows = ColourRows(image, kBmpBits);
  // With 256 colours the pixels start at 14 + 40 + 1024 = 1078. A 71 × 93 image adds 93 rows of 72
  // bytes, which makes a file of 7774 bytes.
  const std::size_t pixelOffset = kFileHeaderSize + kInfoHeaderSize + 4 * image.Palette().size();

  Bytes bytes{'B', 'M'};
  AppendLe32(bytes, CheckedU32(pixelOffset + pixelRows.size()));
  AppendLe32(bytes, 0);  // reserved
  AppendLe32(bytes, CheckedU32(pixelOffset));
  AppendInfoHeader(bytes, image, kBmpBits, image.Height(), pixelRows.size(), kPixelsPerMetreAt96Dpi);
  AppendColourTable(bytes, image);
  AppendAll(bytes, pixelRows);
  return bytes;
}

Bytes IcoFile(std::span<const IndexedImage> images) {
  Bytes directory;
  AppendLe16(directory, 0);  // reserved
  AppendLe16(directory, kIconResourceType);
  AppendLe16(directory, static_cast<std::uint16_t>(images.size()));

  Bytes bodies;
  // Image data starts after the whole directory: with three images at 6 + 3 * 16 = 54.
  const std::size_t firstBody = kIconDirectorySize + kIconEntrySize * images.size();
  for (const IndexedImage& image : images) {
    const Bytes body = IconImage(image);
    directory.push_back(IconSide(image.Width()));
    directory.push_back(IconSide(image.Height()));
    // IconImage has already insisted on 16 colours, so the count fits the byte.
    directory.push_back(static_cast<std::uint8_t>(image.Palette().size()));
    directory.push_back(0);    // reserved
    AppendLe16(directory, 1);  // planes
    AppendLe16(directory, kIconBits);
    AppendLe32(directory, CheckedU32(body.size()));
    // bodies holds only the earlier images at this point, so its size is this image's distance
    // from firstBody; appending body first would shift the offset.
    AppendLe32(directory, CheckedU32(firstBody + bodies.size()));
    AppendAll(bodies, body);
  }
  AppendAll(directory, bodies);
  return directory;
}
