#pragma once

namespace bankwright {

// What the program sets up once, before it builds its first window. Needs a
// QApplication.
void SetUpApplication();

}  // namespace bankwright
