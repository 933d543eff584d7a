#pragma once

namespace bankwright {

// Gives the text fields and both windows the accessible interfaces of
// field_accessible.h and window_accessible.h. Once, before the first window.
void InstallAccessibleInterfaces();

}  // namespace bankwright
