#include "ui/desktop/x11_connection.h"

#include <QGuiApplication>

namespace bankwright {

xcb_connection_t* X11Connection() {
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 != nullptr ? x11->connection() : nullptr;
}

}  // namespace bankwright
