/*
 * Reports in a fixed order: the focus moves only after the modal box has been dismissed.
 */
#include "convert/hex_field.h"

#include "convert/messages.h"

namespace bankwright {

void ShowInputError(ConversionView& view, const std::string& message, FieldId field) {
  view.ShowMessageBox(message, messages::kErrorTitle);
  view.FocusField(field);
}

}  // namespace bankwright
