#pragma once

// Builds a window's controls from its layout tables.

#include <QtGlobal>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "ui/controls/control_table.h"

class QButtonGroup;
class QWidget;

namespace bankwright {

// The controls built from a window's rows, for the window to wire up.
class CreatedControls {
 public:
  CreatedControls(std::vector<std::pair<std::string_view, QWidget*>> byName, QButtonGroup& options)
      : byName_(std::move(byName)), options_(&options) {}

  // The control of that row; the program stops, in every build, if there is
  // no such row or it builds another kind of control.
  template <typename Control>
  [[nodiscard]] Control& Get(std::string_view name) const {
    auto* control = dynamic_cast<Control*>(Find(name));
    if (control == nullptr) {
      qFatal("the layout has no row %.*s of the kind asked for", static_cast<int>(name.size()), name.data());
    }
    return *control;
  }

  // Every option button of the window, in the order of the rows.
  [[nodiscard]] QButtonGroup& Options() const { return *options_; }

 private:
  [[nodiscard]] QWidget* Find(std::string_view name) const;

  std::vector<std::pair<std::string_view, QWidget*>> byName_;
  QButtonGroup* options_;
};

// Each control is a child of the window named after its row. They stack as
// classic windows stack them: the rectangle outline behind everything, the
// labels and pictures above the lines, and the controls that take input above
// those. Tab visits the controls in the order of the rows. The option buttons
// form one group, as all options of a classic window do.
CreatedControls CreateControls(std::span<const ControlRow> rows, QWidget& window);

void CreateLines(std::span<const LineRow> rows, QWidget& window);

}  // namespace bankwright
