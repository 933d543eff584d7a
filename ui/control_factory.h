#pragma once

// Builds a window's controls from its layout tables.

#include <QColor>
#include <QFont>
#include <QString>
#include <span>
#include <string_view>

#include "ui/control_table.h"

class QWidget;

namespace bankwright {

[[nodiscard]] QString ToQString(std::string_view text);
[[nodiscard]] QColor ToColor(Rgb colour);
[[nodiscard]] QFont ToFont(const FontSpec& spec);

// Each control is a child of the window named after its row. They stack as
// classic windows stack them: the rectangle outline behind everything, the
// labels and pictures above the lines, and the controls that take input above
// those. Tab visits the controls in the order of the rows.
void CreateControls(std::span<const ControlRow> rows, QWidget& window);

void CreateLines(std::span<const LineRow> rows, QWidget& window);

}  // namespace bankwright
