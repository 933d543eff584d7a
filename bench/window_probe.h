#pragma once

// What both start-up probes time: a program that shows one top-level window
// and ends as soon as the window system has exposed it.

class QWidget;

namespace bankwright {

// Shows the window and waits until it is exposed; 0 then, 1 if it never is.
[[nodiscard]] int ShowUntilExposed(QWidget& window);

}  // namespace bankwright
