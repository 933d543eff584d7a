#pragma once

// Random actions of the kinds a user takes, weighted and fitted to the state
// the model is in: typing where a field has the focus, the box's keys while
// it is open, About's Exit while About is.

#include <random>

#include "action.h"
#include "window_model.h"

namespace bankwright::model {

class Generator {
 public:
  explicit Generator(std::uint64_t seed) : random_(seed) {}
  [[nodiscard]] Action Next(const WindowModel& model);
  [[nodiscard]] int Between(int low, int high) { return std::uniform_int_distribution(low, high)(random_); }

 private:
  [[nodiscard]] QString Character();
  [[nodiscard]] QString Text(int longest);
  [[nodiscard]] Action Key(const char* name) const { return {Action::Kind::Key, QLatin1String(name)}; }

  std::mt19937_64 random_;
};

}  // namespace bankwright::model
