#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

struct Rgba {
  std::uint8_t red;
  std::uint8_t green;
  std::uint8_t blue;
  std::uint8_t alpha;
};

// One colour of a drawing and the character that stands for it in the art rows.
struct PaletteEntry {
  char symbol;
  Rgba colour;
};

// A picture as palette indices, top row first; every index names an entry of the palette.
class IndexedImage {
 public:
  IndexedImage(std::size_t width, std::size_t height, std::vector<Rgba> palette,
               std::vector<std::uint8_t> pixels);

  [[nodiscard]] std::size_t Width() const { return width_; }
  [[nodiscard]] std::size_t Height() const { return height_; }
  [[nodiscard]] const std::vector<Rgba>& Palette() const { return palette_; }
  [[nodiscard]] std::span<const std::uint8_t> Row(std::size_t row) const;

 private:
  std::size_t width_;
  std::size_t height_;
  std::vector<Rgba> palette_;
  std::vector<std::uint8_t> pixels_;
};

// Turns rows of symbols into an image whose palette is the legend's colours in legend
// order, padded with opaque black to paletteSize entries (16 for 4 bits, 256 for 8).
[[nodiscard]] IndexedImage ImageFromArt(std::span<const std::string_view> rows,
                                        std::span<const PaletteEntry> legend,
                                        std::size_t paletteSize);

// Every pixel becomes a factor × factor square, so pixel art stays sharp when enlarged.
[[nodiscard]] IndexedImage ScaledUp(const IndexedImage& image, std::size_t factor);
