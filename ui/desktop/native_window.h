#pragma once

class QWidget;
class QWindow;

namespace bankwright {

// The window's native window, created if it has none yet. QWidget::winId()
// would create it too, but it marks the widget native, and Qt then makes
// every control of the widget's parent native as well: on Wayland each
// becomes a subsurface, where Qt draws a control's changes at the wrong place
// (a digit typed in the main window after an error box was not seen).
QWindow& NativeWindow(QWidget& window);

}  // namespace bankwright
