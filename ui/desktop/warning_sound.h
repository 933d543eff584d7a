#pragma once

namespace bankwright {

// The sound a warning box of the system makes as it opens: Windows' own
// exclamation. Qt's boxes play none; on Linux desktops they are silent, as
// are Qt's there.
void PlayWarningSound();

}  // namespace bankwright
