#pragma once

// Runs actions on a fresh main window and on the model side by side, and
// after each one compares everything the model predicts; then shrinks a
// sequence that fails to a shortest one that still does.

#include <QString>
#include <functional>
#include <optional>

#include "action.h"
#include "window_model.h"

namespace bankwright::model {

struct Failure {
  Sequence actions;  // up to and with the action after which they disagreed
  QString what;
};

// Gives the next action for the state the model is in, or none to stop.
using ActionSource = std::function<std::optional<Action>(const WindowModel&)>;

[[nodiscard]] std::optional<Failure> Run(const ActionSource& next);
[[nodiscard]] std::optional<Failure> Run(const Sequence& actions);
[[nodiscard]] Failure Shrink(Failure failure);

}  // namespace bankwright::model
