#pragma once

#include <QByteArray>
#include <QImage>

// The file's bytes as Qt's writer for the format ("png", "bmp") makes them;
// throws if the writer fails.
[[nodiscard]] QByteArray EncodedImage(const QImage& image, const char* format);
