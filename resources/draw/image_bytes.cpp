/*
 * Encodes an image in memory by giving Qt's writer a buffer over a byte array, and turns a failed
 * write into an exception with the writer's message.
 */
#include "image_bytes.h"

#include <QBuffer>
#include <QImageWriter>

#include <stdexcept>

QByteArray EncodedImage(const QImage& image, const char* format) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, format);
  if (!writer.write(image)) {
    throw std::runtime_error("cannot write " + std::string(format) + ": " + writer.errorString().toStdString());
  }
  return bytes;
}
