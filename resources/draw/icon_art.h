#pragma once

#include <QImage>

// The program's icon, two black arrows on a transparent ground, at 32 × 32 pixels.
[[nodiscard]] QImage LargeIcon();

// The same icon drawn again for 16 × 16 pixels rather than shrunk.
[[nodiscard]] QImage SmallIcon();
