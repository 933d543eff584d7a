#pragma once

// The layout tables' plain values as Qt takes them.

#include <QColor>
#include <QFont>
#include <QString>
#include <string_view>

#include "ui/controls/control_table.h"
#include "ui/controls/font_and_style_workarounds.h"

namespace bankwright {

[[nodiscard]] inline QString ToQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

[[nodiscard]] inline QColor ToColor(Rgb colour) { return {colour.red, colour.green, colour.blue}; }

[[nodiscard]] inline QFont ToFont(const FontSpec& spec) {
  QFont font(ToQString(spec.family));
  font.setPointSizeF(spec.pointSize);
  font.setBold(spec.bold);
  TakeOnlyOutlineFaces(font);
  return font;
}

}  // namespace bankwright
