/*
 * Builds palette images from character art and enlarges them. ImageFromArt and ScaledUp both end
 * in the IndexedImage constructor, which rejects an empty picture, a wrong pixel count and an
 * index beyond the palette. Pixels lie in one vector, row after row without padding, and Row hands
 * out slices of it.
 */
#include "indexed_image.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

IndexedImage::IndexedImage(std::size_t width, std::size_t height, std::vector<Rgba> palette,
                           std::vector<std::uint8_t> pixels)
    : width_(width), height_(height), palette_(std::move(palette)), pixels_(std::move(pixels)) {
  // Tests the members because the vector parameters have already been moved from. Refusing a zero
  // side also means max_element below has at least one pixel to point at.
  if (width_ == 0 || height_ == 0 || pixels_.size() != width_ * height_) {
    throw std::invalid_argument("image size does not match its pixel count");
  }
  const auto highest = *std::max_element(pixels_.begin(), pixels_.end());
  if (highest >= palette_.size()) {
    throw std::invalid_argument("pixel names colour " + std::to_string(highest) +
                                " beyond a palette of " + std::to_string(palette_.size()));
  }
}

// The caller keeps row below Height(). The span borrows the image's own pixels, so it must not
// outlive the image; at width 4, row 2 covers pixels 8 to 11.
std::span<const std::uint8_t> IndexedImage::Row(std::size_t row) const {
  return std::span(pixels_).subspan(row * width_, width_);
}

IndexedImage ImageFromArt(std::span<const std::string_view> rows,
                          std::span<const PaletteEntry> legend, std::size_t paletteSize) {
  // Indices are stored in one byte, hence the limit of 256. The second test keeps the copy below
  // from running past the end of the palette.
  if (paletteSize > 256 || legend.size() > paletteSize) {
    throw std::invalid_argument("palette of " + std::to_string(paletteSize) +
                                " entries cannot hold the legend or one-byte indices");
  }
  std::vector<Rgba> palette(paletteSize, Rgba{0, 0, 0, 255});
  std::transform(legend.begin(), legend.end(), palette.begin(),
                 [](const PaletteEntry& entry) { return entry.colour; });

  // Art without rows gets width 0, which the constructor then rejects.
  const std::size_t width = rows.empty() ? 0 : rows.front().size();
  std::vector<std::uint8_t> pixels;
  pixels.reserve(width * rows.size());
  for (std::size_t row = 0; row < rows.size(); ++row) {
    if (rows[row].size() != width) {
      throw std::invalid_argument("art row " + std::to_string(row) + " is not " +
                                  std::to_string(width) + " wide");
    }
    for (const char symbol : rows[row]) {
      // The first match wins: if the legend repeats a symbol, the later entry still takes a
      // palette slot but no pixel names it.
      const auto entry = std::find_if(legend.begin(), legend.end(), [symbol](const PaletteEntry& candidate) {
        return candidate.symbol == symbol;
      });
      if (entry == legend.end()) {
        throw std::invalid_argument(std::string("art row ") + std::to_string(row) +
                                    " uses unknown symbol '" + symbol + "'");
      }
      // The position in the legend is also the position in the palette, because the colours were
      // copied in the same order.
      pixels.push_back(static_cast<std::uint8_t>(entry - legend.begin()));
    }
  }
  return IndexedImage(width, rows.size(), std::move(palette), std::move(pixels));
}

// With factor 2, a row 1 2 becomes 1 1 2 2 and is stored twice. Factor 0 yields an empty picture,
// so the constructor throws.
IndexedImage ScaledUp(const IndexedImage& image, std::size_t factor) {
  const std::size_t width = image.Width() * factor;
  std::vector<std::uint8_t> pixels;
  pixels.reserve(width * image.Height() * factor);
  for (std::size_t row = 0; row < image.Height(); ++row) {
    std::vector<std::uint8_t> wideRow;
    wideRow.reserve(width);
    for (const std::uint8_t index : image.Row(row)) {
      wideRow.insert(wideRow.end(), factor, index);
    }
    for (std::size_t copy = 0; copy < factor; ++copy) {
      pixels.insert(pixels.end(), wideRow.begin(), wideRow.end());
    }
  }
  return IndexedImage(width, image.Height() * factor, image.Palette(), std::move(pixels));
}
