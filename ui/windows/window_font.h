#pragma once

#include "ui/controls/control_table.h"

namespace bankwright {

// Both windows were drawn for a compact 8-point sans serif. Arial (on Debian
// the metric-compatible Liberation Sans) at 7.5 points, 10 pixels at 96 dots
// per inch, fits every caption; the platform's usual 9 or 10 points would cut
// the About description off.
inline constexpr FontSpec kWindowFont{"Arial", 7.5, false};

}  // namespace bankwright
