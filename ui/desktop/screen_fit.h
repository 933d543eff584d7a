#pragma once

#include <QList>
#include <QRect>

class QWidget;

namespace bankwright {

// Where a window whose frame is `frame` goes among screens with these
// available areas: where it is when it lies wholly on one of them; otherwise
// moved the least distance that puts it on the screen that holds most of it
// (the nearest, if none does), its top left corner kept on the screen where
// it is too large to fit. At 800 x 600 and 144 dpi the main window at its
// designed place would end 41 pixels below the screen.
[[nodiscard]] QRect FittedToScreens(QRect frame, const QList<QRect>& availableAreas);

// Keeps a window at its place, or moves it as little as it takes for its
// frame to be wholly on a screen: now, when the program shows it, and once
// the window manager has put its frame round it, if nobody moved it since.
void KeepWithinScreens(QWidget& window);

}  // namespace bankwright
