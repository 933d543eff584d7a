#pragma once

#include <QImage>
#include <QRgb>

#include <span>
#include <string_view>

// One colour of a drawing and the character that stands for it in the art rows.
struct PaletteEntry {
  char symbol;
  QRgb colour;
};

// Turns rows of symbols into an 8-bit indexed image whose colour table is the
// legend's colours in legend order, padded with opaque black to colourCount
// entries: 16 come out of the BMP writer as a 4-bit bitmap, 256 as an 8-bit one.
[[nodiscard]] QImage ImageFromArt(std::span<const std::string_view> rows,
                                  std::span<const PaletteEntry> legend, int colourCount);

// Every pixel becomes a factor × factor square, so pixel art stays sharp when
// enlarged and the colour table stays as it is.
[[nodiscard]] QImage ScaledUp(const QImage& image, int factor);
