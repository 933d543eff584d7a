#include <QApplication>

#include "ui/windows/application_setup.h"
#include "ui/windows/form1.h"

int main(int /*argc*/, char* argv[]) {
  // The program takes no command line, and Qt is given none either: its own
  // options (-style, -qwindowgeometry, -reverse and the like) would change
  // the windows. Its environment variables still act.
  int programNameOnly = 1;
  QApplication application(programNameOnly, argv);
  bankwright::SetUpApplication();
  bankwright::Form1 form1;
  form1.show();
  return QApplication::exec();
}
