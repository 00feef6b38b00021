// Rows of the tasks, checks and help tables turned into records.
#include "history/TaskRows.h"

#include "history/Database.h"
#include "history/Writable.h"

namespace history {

void FillTaskFromRow(const Statement& row, TaskRecord& task) {
  task.id = row.Int(0);
  task.pupil = row.Text(1);
  task.shown_at = row.Int(2);
  // The narrowing keeps an addend exact only within 32 bits; a statement filtered by
  // WritableTaskRow holds both addends to 0..888.
  task.addend1 = static_cast<int32_t>(row.Int(3));
  task.addend2 = static_cast<int32_t>(row.Int(4));
  task.score = static_cast<int32_t>(row.Int(5));
  task.outcome = OutcomeFromRow(row, 7);
  task.point_given = row.Int(8) != 0;
  task.reason = ReasonFromCode(row.Int(9));
  // `task` is reused from row to row: without the reset, a task with a NULL end would keep the end
  // time of the one before.
  task.ended_at.reset();
  if (!row.IsNull(6)) task.ended_at = row.Int(6);
  task.checks.clear();
  task.helps.clear();
  task.checks_left_out = 0;
  task.helps_left_out = 0;
}

std::optional<CheckRecord> CheckFromRow(const Statement& row, int first_column, const TaskRecord& task) {
  CheckRecord check;
  check.at = row.Int(first_column);
  check.boxes = row.Text(first_column + 1);
  if (!IsWritableTime(check.at) || !IsWritableBoxes(check.boxes)) return std::nullopt;
  check.right = row.Int(first_column + 2) != 0;
  // Needs the task's addends, so `task` is filled before its checks are read; the test above has
  // left five boxes, each a digit or blank.
  if (!check.right) check.kinds = KindsOfColumns(task.addend1, task.addend2, check.boxes);
  return check;
}

// A task without an outcome was still open when its run was stopped.
Outcome OutcomeFromRow(const Statement& row, int column) {
  if (row.IsNull(column)) return Outcome::kLeft;
  const int64_t code = row.Int(column);
  // Compared in 64 bits before the cast, so a code of 4294967296 becomes kLeft instead of wrapping
  // to 0.
  return code >= 0 && code <= static_cast<int64_t>(Outcome::kLeft) ? static_cast<Outcome>(code)
                                                                   : Outcome::kLeft;
}

}  // namespace history
