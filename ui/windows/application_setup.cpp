#include "ui/windows/application_setup.h"

#include <QApplication>
#include <QFont>

#include "ui/controls/qt_adapters.h"
#include "ui/windows/accessible_interfaces.h"
#include "ui/windows/form1_layout.h"
#include "ui/windows/form2_layout.h"
#include "ui/windows/window_font.h"

namespace bankwright {

namespace {

// The layout names Windows faces. Where fontconfig picks the face it may
// match them to anything installed (Liberation Mono, when DejaVu is missing),
// so they are sent to the metric-compatible face the package depends on.
// On Windows the buttons' "MS Sans Serif" and "System" are bitmap faces,
// which ToFont() passes by; the window font's Arial stands in for them.
void NameOutlineFacesForWindowsFaces() {
#if defined(Q_OS_WIN)
  for (const FontSpec& spec : {form1::kButtonFont, form2::kButtonFont}) {
    QFont::insertSubstitution(ToQString(spec.family), ToQString(kWindowFont.family));
  }
#elif !defined(Q_OS_MACOS)
  for (const FontSpec& spec : {kWindowFont, form1::kButtonFont, form2::kHeadingFont, form2::kButtonFont}) {
    QFont::insertSubstitution(ToQString(spec.family), QStringLiteral("Liberation Sans"));
  }
#endif
}

}  // namespace

void SetUpApplication() {
  // Lets desktop shells, Wayland ones included, match the windows to the
  // installed desktop entry and its icon.
  QGuiApplication::setDesktopFileName(QStringLiteral(BANKWRIGHT_APP_ID));
  NameOutlineFacesForWindowsFaces();
  // The windows are drawn left to right and have no mirrored version,
  // whatever Qt's -reverse or a right-to-left locale asks.
  QGuiApplication::setLayoutDirection(Qt::LeftToRight);
  // The one place the windows' font is set: every window and control takes
  // it from here, and a text field lays its text out in it from the start.
  QApplication::setFont(ToFont(kWindowFont));
  InstallAccessibleInterfaces();
}

}  // namespace bankwright
