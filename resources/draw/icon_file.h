#pragma once

#include <QByteArray>
#include <QImage>

#include <span>

// A Windows icon holding each image as a 4-bit bitmap with its AND mask, which
// Qt's own icon writer cannot make: it writes one 32-bit image. Every image
// needs a 16-colour table; its fully transparent pixels become the mask.
[[nodiscard]] QByteArray IcoFile(std::span<const QImage> images);
