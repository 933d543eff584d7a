#pragma once

// The windows are laid out in twips, 1/1440 inch: 15 of them make one logical
// pixel at 96 dots per inch. Qt scales logical pixels on other screens, so
// this one division is the only unit conversion the windows need.

#include <QPoint>
#include <QRect>

namespace bankwright {

inline constexpr int kTwipsPerPixel = 15;

[[nodiscard]] constexpr int PixelsFromTwips(int twips) { return twips / kTwipsPerPixel; }

struct TwipsPoint {
  int x;
  int y;

  [[nodiscard]] constexpr QPoint Pixels() const { return {PixelsFromTwips(x), PixelsFromTwips(y)}; }
};

struct TwipsRect {
  int left;
  int top;
  int width;
  int height;

  [[nodiscard]] constexpr QRect Pixels() const {
    return {PixelsFromTwips(left), PixelsFromTwips(top), PixelsFromTwips(width), PixelsFromTwips(height)};
  }
};

}  // namespace bankwright
