#include "ui/desktop/warning_sound.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace bankwright {

void PlayWarningSound() {
#ifdef _WIN32
  MessageBeep(MB_ICONEXCLAMATION);
#endif
}

}  // namespace bankwright
