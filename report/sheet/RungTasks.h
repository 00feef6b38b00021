// Every task the ladder can draw at one score, numbered, so a sheet can look through all of them when
// random draws keep missing.
#pragma once

#include <cstdint>
#include <optional>

#include "report/sheet/PracticeTask.h"

namespace report {

class RungTasks {
 public:
  explicit RungTasks(int32_t score);

  int64_t size() const { return first_addends_ * second_addends_; }
  // The task numbered `index` (0 <= index < size()); nothing for the one pair of zeros the ladder
  // draws again.
  std::optional<PracticeTask> At(int64_t index) const;

 private:
  int32_t score_;
  int64_t first_addends_;
  int64_t second_addends_;
};

}  // namespace report
