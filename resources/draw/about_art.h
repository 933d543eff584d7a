#pragma once

#include <QImage>

// The About window's 71 × 93 picture on the window's green, with a 256-colour table.
[[nodiscard]] QImage AboutPicture();
