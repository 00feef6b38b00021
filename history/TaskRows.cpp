// Rows of the tasks, checks and help tables turned into records.
#include "history/TaskRows.h"

#include "history/Database.h"

namespace history {

TaskRecord TaskFromRow(const Statement& row) {
  TaskRecord task;
  FillTaskFromRow(row, task);
  return task;
}

void FillTaskFromRow(const Statement& row, TaskRecord& task) {
  task.id = row.Int(0);
  task.pupil = row.Text(1);
  task.shown_at = row.Int(2);
  task.addend1 = static_cast<int32_t>(row.Int(3));
  task.addend2 = static_cast<int32_t>(row.Int(4));
  task.score = static_cast<int32_t>(row.Int(5));
  task.outcome = OutcomeFromRow(row, 7);
  task.point_given = row.Int(8) != 0;
  task.ended_at.reset();
  if (!row.IsNull(6)) task.ended_at = row.Int(6);
  task.checks.clear();
  task.helps.clear();
}

CheckRecord CheckFromRow(const Statement& row, int first_column, const TaskRecord& task) {
  CheckRecord check;
  check.at = row.Int(first_column);
  check.boxes = row.Text(first_column + 1);
  check.right = row.Int(first_column + 2) != 0;
  if (!check.right) check.kinds = KindsOfColumns(task.addend1, task.addend2, check.boxes);
  return check;
}

// A task without an outcome was still open when its run was stopped.
Outcome OutcomeFromRow(const Statement& row, int column) {
  if (row.IsNull(column)) return Outcome::kLeft;
  const int64_t code = row.Int(column);
  return code >= 0 && code <= static_cast<int64_t>(Outcome::kLeft) ? static_cast<Outcome>(code)
                                                                   : Outcome::kLeft;
}

// One pass over the tasks joined with their checks, each task's help from a subquery: ten years of
// history stream through without being held in memory.
void VisitTaskRows(Statement& statement, const std::function<void(TaskRecord&&)>& visit) {
  TaskRecord task;
  bool have_task = false;
  while (statement.Step()) {
    if (!have_task || statement.Int(0) != task.id) {
      if (have_task) visit(std::move(task));
      task = TaskFromRow(statement);
      have_task = true;
      const std::string helps = statement.Text(9);
      for (size_t start = 0; start < helps.size();) {
        const size_t comma = std::min(helps.find(',', start), helps.size());
        task.helps.push_back(std::stoll(helps.substr(start, comma - start)));
        start = comma + 1;
      }
    }
    if (!statement.IsNull(10)) task.checks.push_back(CheckFromRow(statement, 10, task));
  }
  if (have_task) visit(std::move(task));
}

}  // namespace history
