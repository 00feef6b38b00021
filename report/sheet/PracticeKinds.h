// What a practice task must hold when the diagnosis names nothing: the tasks that exercise the kind
// of mistake the child made most. A finding's own tasks are the diagnosis's to say.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "diagnosis/PracticeChoice.h"
#include "history/MistakeKind.h"

namespace report {

using TaskTest = diagnosis::TaskTest;

// With nothing named: tasks for the kind of mistake counted most lately (a forgotten carry, a box
// left empty, a carry where none comes), else an even mix of no, one and more carries.
std::vector<TaskTest> PracticeForMistake(std::optional<history::MistakeKind> most_counted);

}  // namespace report
