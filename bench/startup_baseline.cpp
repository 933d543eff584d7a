// The least any window costs: an empty one of the main window's size, shown
// and ended the same way as the start-up probe.

#include <QApplication>
#include <QWidget>

#include "bench/window_probe.h"
#include "ui/windows/form1_layout.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QWidget window;
  window.setFixedSize(bankwright::form1::kClientArea.Pixels().size());
  return bankwright::ShowUntilExposed(window);
}
