// What a practice task must hold to practise something: the tasks where a finding's wrong way goes
// wrong, or those that exercise the kind of mistake the child made most.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "diagnosis/Diagnosis.h"
#include "history/MistakeKind.h"

namespace report {

using TaskTest = std::function<bool(int32_t first, int32_t second)>;

// How many columns of first + second pass a carry on (58 + 67: two).
int CarryCount(int32_t first, int32_t second);
// One test per finding, in the diagnosis's order: a procedure's tasks are those it gets wrong, a
// fact's those with a column that holds it. None when nothing is named.
std::vector<TaskTest> PracticeForFindings(const diagnosis::Diagnosis& diagnosis);

// With nothing named: tasks for the kind of mistake counted most lately (a forgotten carry, a box
// left empty, a carry where none comes), else an even mix of no, one and more carries.
std::vector<TaskTest> PracticeForMistake(std::optional<history::MistakeKind> most_counted);

}  // namespace report
