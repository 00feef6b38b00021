// The column-totals child's answer worked out column by column, and typed into the sum row.
#include "tests/e2e/ColumnTotalsChild.h"

#include <algorithm>

#include "tests/e2e/TaskDigits.h"

namespace e2e {

int ColumnTotalsWritten(const Task& task) {
  int written = 0;
  int place_value = 1;
  for (int place = 0; place < std::max(Places(task.first), Places(task.second)); ++place) {
    const int total = Digit(task.first, place) + Digit(task.second, place);
    written += total * place_value;
    place_value *= total >= 10 ? 100 : 10;
  }
  return written;
}

bool ColumnTotalsGoWrong(const Task& task) {
  return ColumnTotalsWritten(task) != task.first + task.second;
}

void PlayColumnTotals(LessonPlayer& player, const Task& task) {
  if (ColumnTotalsGoWrong(task)) {
    player.AnswerWrongThenRight(task, ColumnTotalsWritten(task));
  } else {
    player.SolveTask();
  }
}

}  // namespace e2e
