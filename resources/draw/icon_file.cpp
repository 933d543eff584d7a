#include "icon_file.h"

#include <QDataStream>
#include <QIODevice>
#include <QList>
#include <QtEndian>

#include <stdexcept>

#include "image_bytes.h"

namespace {

constexpr qsizetype kBmpFileHeaderSize = 14;
constexpr qsizetype kHeightField = 8;
constexpr qsizetype kImageSizeField = 20;
constexpr quint32 kDirectorySize = 6;
constexpr quint32 kEntrySize = 16;
constexpr quint16 kIconResourceType = 1;
constexpr quint16 kIconBits = 4;
constexpr quint8 kIconColourCount = 1 << kIconBits;

// One bit a pixel, 1 where the screen shows through; rows bottom up and padded
// to four bytes like the colour rows before them.
QByteArray MaskRows(const QImage& image) {
  const int rowBytes = (image.width() + 31) / 32 * 4;
  QByteArray mask(qsizetype{rowBytes} * image.height(), '\0');
  for (int row = 0; row < image.height(); ++row) {
    char* maskRow = mask.data() + qsizetype{rowBytes} * (image.height() - 1 - row);
    for (int column = 0; column < image.width(); ++column) {
      if (qAlpha(image.pixel(column, row)) == 0) {
        maskRow[column / 8] = static_cast<char>(maskRow[column / 8] | 0x80 >> column % 8);
      }
    }
  }
  return mask;
}

// Qt writes a 16-colour indexed image as a 4-bit bitmap. In an icon the bitmap
// has no file header, and its height and size count the mask too.
QByteArray IconImage(const QImage& image) {
  if (image.colorCount() != kIconColourCount) {
    throw std::invalid_argument("icon images need a table of 16 colours");
  }
  QByteArray body = EncodedImage(image, "bmp").mid(kBmpFileHeaderSize);
  const QByteArray mask = MaskRows(image);
  const auto pixelBytes = qFromLittleEndian<quint32>(body.constData() + kImageSizeField);
  qToLittleEndian(static_cast<quint32>(2 * image.height()), body.data() + kHeightField);
  qToLittleEndian(static_cast<quint32>(pixelBytes + mask.size()), body.data() + kImageSizeField);
  return body + mask;
}

}  // namespace

QByteArray IcoFile(std::span<const QImage> images) {
  QByteArray file;
  QDataStream stream(&file, QIODevice::WriteOnly);
  stream.setByteOrder(QDataStream::LittleEndian);
  stream << quint16{0} << kIconResourceType << static_cast<quint16>(images.size());

  QList<QByteArray> bodies;
  auto offset = static_cast<quint32>(kDirectorySize + kEntrySize * images.size());
  for (const QImage& image : images) {
    bodies.append(IconImage(image));
    // A side of 256 is stored as 0; then a reserved byte and one plane.
    stream << static_cast<quint8>(image.width() % 256) << static_cast<quint8>(image.height() % 256)
           << kIconColourCount << quint8{0} << quint16{1} << kIconBits
           << static_cast<quint32>(bodies.last().size()) << offset;
    offset += static_cast<quint32>(bodies.last().size());
  }
  for (const QByteArray& body : bodies) {
    stream.writeRawData(body.constData(), static_cast<int>(body.size()));
  }
  return file;
}
