// A child who writes each column's whole total under it and carries nothing, as the research on
// children's addition describes (47 + 38 -> 7|15 -> 715, 74 + 56 -> 12|10 -> 1210), playing from
// the screen.
#pragma once

#include "tests/e2e/LessonPlayer.h"

namespace e2e {

// What this child writes for `task`.
int ColumnTotalsWritten(const Task& task);

// Whether what this child writes for `task` differs from the right sum.
bool ColumnTotalsGoWrong(const Task& task);

// Plays the task on the screen as this child: its own answer checked first and, when that was wrong,
// the right sum typed over it and checked. Ends with the continue button showing.
void PlayColumnTotals(LessonPlayer& player, const Task& task);

}  // namespace e2e
