// Writes the program's icon files and the About picture into the folder given as
// the argument, as scripts/draw-pictures does for resources/; with --check it
// writes nothing and fails unless the folder already holds them as drawn.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSaveFile>
#include <QString>
#include <QStringList>

#include <array>
#include <cstring>
#include <exception>
#include <iostream>
#include <stdexcept>
#include <vector>

#include "about_art.h"
#include "icon_art.h"
#include "icon_file.h"
#include "image_bytes.h"
#include "pixel_art.h"

namespace {

struct DrawnFile {
  QString path;
  QByteArray bytes;
};

// The larger sizes come from the nearest drawing by whole factors, so no pixel
// blurs. The Windows icon holds the sizes Explorer asks for (16 and 32, 48 for
// large icons, 256 for the largest views), each the image of the same hicolor size.
std::vector<DrawnFile> DrawnFiles() {
  const QImage small = SmallIcon();
  const QImage large = LargeIcon();
  const QImage size48 = ScaledUp(small, 3);
  const QImage size256 = ScaledUp(large, 8);
  const std::array iconImages{small, large, size48, size256};
  return {
      {"bankwright.ico", IcoFile(iconImages)},
      {"icons/bankwright-16.png", EncodedImage(small, "png")},
      {"icons/bankwright-32.png", EncodedImage(large, "png")},
      {"icons/bankwright-48.png", EncodedImage(size48, "png")},
      {"icons/bankwright-64.png", EncodedImage(ScaledUp(large, 2), "png")},
      {"icons/bankwright-128.png", EncodedImage(ScaledUp(large, 4), "png")},
      {"icons/bankwright-256.png", EncodedImage(size256, "png")},
      {"about-picture.bmp", EncodedImage(AboutPicture(), "bmp")},
  };
}

// Same format, colour table and palette index in every pixel. Comparing colours
// would miss a pixel moved to another entry of the same colour.
bool SameImage(const QImage& left, const QImage& right) {
  if (left.format() != right.format() || left.size() != right.size() ||
      left.colorTable() != right.colorTable()) {
    return false;
  }
  const auto rowBytes = static_cast<std::size_t>(left.width() * left.depth() / 8);
  for (int row = 0; row < left.height(); ++row) {
    if (std::memcmp(left.constScanLine(row), right.constScanLine(row), rowBytes) != 0) {
      return false;
    }
  }
  return true;
}

// The bytes of a compressed PNG depend on the zlib that wrote it, so a PNG is up
// to date when it decodes to the image a fresh one decodes to; the icon and the
// bitmap are uncompressed and must match byte for byte.
bool UpToDate(const DrawnFile& drawn, const QByteArray& committed) {
  if (drawn.path.endsWith(".png")) {
    return SameImage(QImage::fromData(drawn.bytes, "png"), QImage::fromData(committed, "png"));
  }
  return drawn.bytes == committed;
}

void Write(const QString& path, const QByteArray& bytes) {
  QSaveFile file(path);
  if (!QDir().mkpath(QFileInfo(path).path()) || !file.open(QIODevice::WriteOnly) ||
      file.write(bytes) != bytes.size() || !file.commit()) {
    throw std::runtime_error("cannot write " + path.toStdString());
  }
}

int WriteAll(const QDir& folder) {
  for (const DrawnFile& file : DrawnFiles()) {
    Write(folder.filePath(file.path), file.bytes);
  }
  return 0;
}

int CheckAll(const QDir& folder) {
  QStringList stale;
  const std::vector<DrawnFile> files = DrawnFiles();
  for (const DrawnFile& file : files) {
    QFile committed(folder.filePath(file.path));
    if (!committed.open(QIODevice::ReadOnly) || !UpToDate(file, committed.readAll())) {
      stale.append(file.path);
    }
  }
  if (!stale.isEmpty()) {
    std::cerr << "Not as drawn, run scripts/draw-pictures: " << stale.join(", ").toStdString() << '\n';
    return 1;
  }
  std::cout << "All " << files.size() << " pictures match the drawings\n";
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const bool check = argc == 3 && std::strcmp(argv[1], "--check") == 0;
  if (argc != 2 && !check) {
    std::cerr << "usage: bankwright_draw_pictures [--check] FOLDER\n";
    return 2;
  }
  try {
    const QDir folder(QString::fromLocal8Bit(argv[argc - 1]));
    return check ? CheckAll(folder) : WriteAll(folder);
  } catch (const std::exception& error) {
    std::cerr << "bankwright_draw_pictures: " << error.what() << '\n';
    return 1;
  }
}
