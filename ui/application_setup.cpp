#include "ui/application_setup.h"

#include <QApplication>

#include "ui/control_factory.h"
#include "ui/window_font.h"

namespace bankwright {

void SetUpApplication() {
  // Lets desktop shells, Wayland ones included, match the windows to the
  // installed desktop entry and its icon.
  QGuiApplication::setDesktopFileName(QStringLiteral("org.bankwright.Bankwright"));
  // Every text field lays its text out in the application's font before it
  // takes the window's; with the window font as the default, start-up loads
  // one face fewer.
  QApplication::setFont(ToFont(kWindowFont));
}

}  // namespace bankwright
