#include "ui/windows/application_setup.h"

#include <QApplication>
#include <array>

#include "ui/controls/font_and_style_workarounds.h"
#include "ui/controls/qt_adapters.h"
#include "ui/windows/accessible_interfaces.h"
#include "ui/windows/form1_layout.h"
#include "ui/windows/form2_layout.h"
#include "ui/windows/window_font.h"

namespace bankwright {

namespace {

// The faces the layout names, as Windows has them: the window font's Arial
// stands in for the bitmap faces there.
constexpr std::array kOutlineFaces{kWindowFont, form2::kHeadingFont};
constexpr std::array kBitmapFaces{form1::kButtonFont, form2::kButtonFont};

}  // namespace

void SetUpApplication() {
  // Lets desktop shells, Wayland ones included, match the windows to the
  // installed desktop entry and its icon.
  QGuiApplication::setDesktopFileName(QStringLiteral(BANKWRIGHT_APP_ID));
  NameOutlineFacesForWindowsFaces(kWindowFont, kOutlineFaces, kBitmapFaces);
  // The windows are drawn left to right and have no mirrored version,
  // whatever Qt's -reverse or a right-to-left locale asks.
  QGuiApplication::setLayoutDirection(Qt::LeftToRight);
  // The one place the windows' font is set: every window and control takes
  // it from here, and a text field lays its text out in it from the start.
  QApplication::setFont(ToFont(kWindowFont));
  InstallAccessibleInterfaces();
}

}  // namespace bankwright
