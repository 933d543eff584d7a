#pragma once

#include <QString>

class QWidget;

namespace bankwright::test {

// Empty when the control's caption shows whole in its box at its font;
// otherwise what is cut off. Knows labels, option buttons, check boxes and
// push buttons.
[[nodiscard]] QString CaptionOverflow(const QWidget& control);

}  // namespace bankwright::test
