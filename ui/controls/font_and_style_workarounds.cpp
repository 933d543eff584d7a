#include "ui/controls/font_and_style_workarounds.h"

#include <QCoreApplication>
#include <QFont>
#include <QPointer>
#include <QStyle>
#include <QStyleFactory>
#include <QWidget>

#include "ui/controls/qt_adapters.h"

namespace bankwright {

namespace {

// One for the application, which owns it.
QStyle& PaletteHonouringStyle() {
  static QPointer<QStyle> style;
  if (style.isNull()) {
    style = QStyleFactory::create(QStringLiteral("Fusion"));
    style->setParent(QCoreApplication::instance());
  }
  return *style;
}

}  // namespace

void TakeOnlyOutlineFaces(QFont& font) { font.setStyleStrategy(QFont::ForceOutline); }

void NameOutlineFacesForWindowsFaces([[maybe_unused]] const FontSpec& standIn,
                                     [[maybe_unused]] std::span<const FontSpec> outlineFaces,
                                     [[maybe_unused]] std::span<const FontSpec> bitmapFaces) {
#if defined(Q_OS_WIN)
  for (const FontSpec& face : bitmapFaces) {
    QFont::insertSubstitution(ToQString(face.family), ToQString(standIn.family));
  }
#elif !defined(Q_OS_MACOS)
  for (std::span<const FontSpec> faces : {outlineFaces, bitmapFaces}) {
    for (const FontSpec& face : faces) {
      QFont::insertSubstitution(ToQString(face.family), QStringLiteral("Liberation Sans"));
    }
  }
#endif
}

void PaintInItsPalette(QWidget& button) { button.setStyle(&PaletteHonouringStyle()); }

}  // namespace bankwright
