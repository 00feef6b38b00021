// Which tasks practise a finding: the ones where the child's way goes wrong, so each task on the sheet
// is a chance to do the step that trips the child up, and not a task the child gets right anyway.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "diagnosis/Results.h"

namespace diagnosis {

using TaskTest = std::function<bool(int32_t first, int32_t second)>;

// One test per finding, taken in turn on the sheet: each named procedure's tasks are those where the
// form the child writes goes wrong, a fact's those with a column that adds it, a kind the mistakes
// gather on its own tasks. None when nothing is named.
std::vector<TaskTest> PracticeForFindings(const Diagnosis& diagnosis);

}  // namespace diagnosis
