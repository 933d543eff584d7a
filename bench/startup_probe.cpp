// Starts the program's main window as the program does, and ends once it is
// exposed.

#include <QApplication>

#include "bench/window_probe.h"
#include "ui/windows/application_setup.h"
#include "ui/windows/form1.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  bankwright::SetUpApplication();
  bankwright::Form1 form1;
  return bankwright::ShowUntilExposed(form1);
}
