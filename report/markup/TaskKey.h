// The key a task's element carries on the page ("47+38"): the practice sheet's tasks and the tasks
// that tell causes apart are found by it.
#pragma once

#include <cstdint>

#include "report/markup/Markup.h"

namespace report {

inline Markup TaskKey(int64_t first, int64_t second) {
  return Markup::Integer(first) + "+" + Markup::Integer(second);
}

}  // namespace report
