/*
 * Waits under Qt's default timeout, so a window that stays unexposed ends the probe instead of
 * hanging it.
 */
#include "bench/window_probe.h"

#include <QTest>
#include <QWidget>
#include <cstdio>

namespace bankwright {

int ShowUntilExposed(QWidget& window) {
  window.show();
  if (!QTest::qWaitForWindowExposed(&window)) {
    std::fputs("the window was never exposed\n", stderr);
    return 1;
  }
  return 0;
}

}  // namespace bankwright
