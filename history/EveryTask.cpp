// Every task of the history in the order it was recorded, each with its checks and help: three ordered
// scans walked side by side, so ten years stream through without a join, a sort or being held in memory.
#include "history/Database.h"
#include "history/HistoryReader.h"
#include "history/TaskRows.h"

namespace history {
namespace {

// A statement whose rows are ordered by the task id in column 0, read one task's rows at a time.
class RowsByTask {
 public:
  RowsByTask(Database& database, const char* sql) : statement_(database, sql) { Advance(); }

  // Hands `take` each row of `task_id` (the rows of earlier tasks, which have no task row, are
  // passed over).
  template <typename Take>
  void RowsOf(int64_t task_id, Take take) {
    while (has_row_ && statement_.Int(0) < task_id) Advance();
    while (has_row_ && statement_.Int(0) == task_id) {
      take(statement_);
      Advance();
    }
  }

 private:
  void Advance() { has_row_ = statement_.Step(); }

  Statement statement_;
  bool has_row_ = false;
};

}  // namespace

void HistoryReader::ForEachTask(const std::function<void(const TaskRecord&)>& visit) {
  Statement tasks(database_, std::string(kTaskColumns) + "ORDER BY id");
  RowsByTask checks(database_, "SELECT task_id, at, boxes, is_right FROM checks ORDER BY task_id, id");
  RowsByTask helps(database_, "SELECT task_id, at FROM helps ORDER BY task_id, id");
  TaskRecord task;  // one record refilled, so its checks keep their storage from task to task
  while (tasks.Step()) {
    FillTaskFromRow(tasks, task);
    checks.RowsOf(task.id,
                  [&task](const Statement& row) { task.checks.push_back(CheckFromRow(row, 1, task)); });
    helps.RowsOf(task.id, [&task](const Statement& row) { task.helps.push_back(row.Int(1)); });
    visit(task);
  }
}

}  // namespace history
