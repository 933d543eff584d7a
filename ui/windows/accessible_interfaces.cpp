#include "ui/windows/accessible_interfaces.h"

#include <QAccessible>

#include "ui/accessibility/field_accessible.h"
#include "ui/accessibility/window_accessible.h"
#include "ui/controls/text_field.h"
#include "ui/windows/form1.h"
#include "ui/windows/form2.h"

namespace bankwright {
namespace {

template <typename Widget>
bool Is(const QString& className) {
  return className == QLatin1StringView(Widget::staticMetaObject.className());
}

// Asked for each class of the object from the most derived one up; nothing
// means Qt's own interface.
QAccessibleInterface* CreateInterface(const QString& className, QObject* object) {
  if (Is<TextField>(className)) {
    return new FieldAccessible(*qobject_cast<TextField*>(object));
  }
  if (Is<Form1>(className)) {
    return new WindowAccessible(*qobject_cast<Form1*>(object), QAccessible::Window);
  }
  if (Is<Form2>(className)) {
    return new WindowAccessible(*qobject_cast<Form2*>(object), QAccessible::Dialog);
  }
  return nullptr;
}

}  // namespace

void InstallAccessibleInterfaces() { QAccessible::installFactory(&CreateInterface); }

}  // namespace bankwright
