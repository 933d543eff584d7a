#include "pixel_art.h"

#include <QList>

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>

namespace {

// 96 dots an inch. Set on every picture, because otherwise QImage takes it from
// the screen, and without a QGuiApplication there is none.
constexpr int kDotsPerMetre = 3780;

// All pixels at index 0, the scan lines' padding too: the BMP writer copies whole
// scan lines, and QImage leaves the padding unset, even after fill().
QImage BlankImage(int width, int height, const QList<QRgb>& colours) {
  QImage image(width, height, QImage::Format_Indexed8);
  std::memset(image.bits(), 0, static_cast<std::size_t>(image.sizeInBytes()));
  image.setColorTable(colours);
  image.setDotsPerMeterX(kDotsPerMetre);
  image.setDotsPerMeterY(kDotsPerMetre);
  return image;
}

}  // namespace

QImage ImageFromArt(std::span<const std::string_view> rows, std::span<const PaletteEntry> legend,
                    int colourCount) {
  if (colourCount > 256 || std::ssize(legend) > colourCount) {
    throw std::invalid_argument("a table of " + std::to_string(colourCount) +
                                " colours cannot hold the legend or one-byte indices");
  }
  QList<QRgb> colours(colourCount, qRgb(0, 0, 0));
  std::transform(legend.begin(), legend.end(), colours.begin(),
                 [](const PaletteEntry& entry) { return entry.colour; });

  const int width = rows.empty() ? 0 : static_cast<int>(rows.front().size());
  QImage image = BlankImage(width, static_cast<int>(rows.size()), colours);
  for (int row = 0; row < image.height(); ++row) {
    const std::string_view symbols = rows[static_cast<std::size_t>(row)];
    if (std::ssize(symbols) != width) {
      throw std::invalid_argument("art row " + std::to_string(row) + " is not " +
                                  std::to_string(width) + " wide");
    }
    uchar* pixel = image.scanLine(row);
    for (const char symbol : symbols) {
      const auto entry = std::find_if(legend.begin(), legend.end(), [symbol](const PaletteEntry& candidate) {
        return candidate.symbol == symbol;
      });
      if (entry == legend.end()) {
        throw std::invalid_argument("art row " + std::to_string(row) + " uses unknown symbol '" +
                                    symbol + "'");
      }
      *pixel++ = static_cast<uchar>(entry - legend.begin());
    }
  }
  return image;
}

// QImage::scaled would do this, but it adds a transparent colour to the table.
QImage ScaledUp(const QImage& image, int factor) {
  QImage large = BlankImage(image.width() * factor, image.height() * factor, image.colorTable());
  for (int row = 0; row < large.height(); ++row) {
    const uchar* source = image.constScanLine(row / factor);
    uchar* pixel = large.scanLine(row);
    for (int column = 0; column < large.width(); ++column) {
      pixel[column] = source[column / factor];
    }
  }
  return large;
}
