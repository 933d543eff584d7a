// The least any window costs: an empty one of the main window's size, shown
// and ended the same way as the start-up probe.

#include <QApplication>
#include <QWidget>

#include "bench/window_probe.h"

namespace {

// The main window's client area in pixels.
constexpr int kWidth = 323;
constexpr int kHeight = 329;

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QWidget window;
  window.setFixedSize(kWidth, kHeight);
  return bankwright::ShowUntilExposed(window);
}
