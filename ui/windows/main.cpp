#include <QApplication>

#include "ui/windows/application_setup.h"
#include "ui/windows/form1.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  bankwright::SetUpApplication();
  bankwright::Form1 form1;
  form1.show();
  return QApplication::exec();
}
