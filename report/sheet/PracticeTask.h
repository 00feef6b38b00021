// One column addition of a practice sheet.
#pragma once

#include <cstdint>

namespace report {

struct PracticeTask {
  int32_t first = 0;
  int32_t second = 0;
  friend bool operator==(const PracticeTask&, const PracticeTask&) = default;
};

}  // namespace report
