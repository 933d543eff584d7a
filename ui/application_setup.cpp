#include "ui/application_setup.h"

#include <QApplication>

#include "ui/accessible_interfaces.h"
#include "ui/qt_conversions.h"
#include "ui/window_font.h"

namespace bankwright {

void SetUpApplication() {
  // Lets desktop shells, Wayland ones included, match the windows to the
  // installed desktop entry and its icon.
  QGuiApplication::setDesktopFileName(QStringLiteral("org.bankwright.Bankwright"));
  // The one place the windows' font is set: every window and control takes
  // it from here, and a text field lays its text out in it from the start.
  QApplication::setFont(ToFont(kWindowFont));
  InstallAccessibleInterfaces();
}

}  // namespace bankwright
