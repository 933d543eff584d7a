// Writes the program's icon files and the About picture into the folder given as the
// one argument; scripts/draw-pictures points it at resources/.
#include <array>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string_view>
#include <system_error>
#include <vector>

#include "about_art.h"
#include "bitmap_files.h"
#include "icon_art.h"
#include "png_file.h"

namespace {

struct OutputFile {
  std::string_view path;
  Bytes bytes;
};

// The hicolor sizes come from the nearest drawing by whole factors, so no pixel blurs.
std::vector<OutputFile> DrawnFiles() {
  const IndexedImage small = SmallIcon();
  const IndexedImage large = LargeIcon();
  const std::array<IndexedImage, 2> iconImages{small, large};
  return {
      {"bankwright.ico", IcoFile(iconImages)},
      {"icons/bankwright-16.png", PngFile(small)},
      {"icons/bankwright-32.png", PngFile(large)},
      {"icons/bankwright-48.png", PngFile(ScaledUp(small, 3))},
      {"icons/bankwright-64.png", PngFile(ScaledUp(large, 2))},
      {"icons/bankwright-128.png", PngFile(ScaledUp(large, 4))},
      {"icons/bankwright-256.png", PngFile(ScaledUp(large, 8))},
      {"about-picture.bmp", BmpFile(AboutPicture())},
  };
}

void Write(const std::filesystem::path& path, const Bytes& bytes) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!file) {
    throw std::filesystem::filesystem_error("cannot write", path, std::make_error_code(std::errc::io_error));
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: bankwright_draw_pictures OUTPUT_FOLDER\n";
    return 2;
  }
  try {
    const std::filesystem::path folder(argv[1]);
    for (const OutputFile& file : DrawnFiles()) {
      Write(folder / file.path, file.bytes);
    }
  } catch (const std::exception& error) {
    std::cerr << "bankwright_draw_pictures: " << error.what() << '\n';
    return 1;
  }
  return 0;
}
