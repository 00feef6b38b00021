// The task statements. A pupil's part of the history: the tasks joined with their checks, each task's
// help from its index. The whole history: three ordered scans walked side by side, so ten years stream
// through without a join, a sort or being held in memory.
#include "history/TaskReader.h"

#include "history/Database.h"
#include "history/TaskRows.h"

namespace history {
namespace {

// A task's columns, its help times and one of its checks a row (none for a task never checked); the
// help times come in the order of helps_by_task, which keeps each task's help in the order given.
constexpr std::string_view kTaskWithChecks =
    "SELECT t.id, t.pupil, t.shown_at, t.addend1, t.addend2, t.score, t.ended_at, t.outcome, "
    "t.point_given, (SELECT group_concat(h.at) FROM helps h WHERE h.task_id = t.id), "
    "c.at, c.boxes, c.is_right FROM tasks t LEFT JOIN checks c ON c.task_id = t.id ";

std::string TaskQuery(std::string_view filter_and_order) {
  return std::string(kTaskWithChecks) + std::string(filter_and_order);
}

// Steps `rows` (ordered by the task id in column 0; `has_row` tells whether one is current) past the
// rows of earlier tasks, which have no task row, and hands `take` each row of `task_id`. Returns
// whether a row is current after them.
template <typename Take>
bool TakeRowsOf(Statement& rows, bool has_row, int64_t task_id, Take take) {
  while (has_row && rows.Int(0) < task_id) has_row = rows.Step();
  while (has_row && rows.Int(0) == task_id) {
    take(rows);
    has_row = rows.Step();
  }
  return has_row;
}

}  // namespace

struct TaskReader::Statements {
  Statement every;
  Statement every_check;
  Statement every_help;
  Statement between;
  Statement last;
};

TaskReader::TaskReader(Database& database)
    : statements_(new Statements{
          Statement(database,
                    "SELECT id, pupil, shown_at, addend1, addend2, score, ended_at, outcome, "
                    "point_given FROM tasks ORDER BY id"),
          Statement(database, "SELECT task_id, at, boxes, is_right FROM checks ORDER BY task_id, id"),
          Statement(database, "SELECT task_id, at FROM helps ORDER BY task_id, id"),
          Statement(database, TaskQuery("WHERE t.pupil = ?1 AND t.shown_at >= ?2 AND t.shown_at < ?3 "
                                        "ORDER BY t.shown_at, t.id, c.id")),
          Statement(database, TaskQuery("WHERE t.id IN (SELECT id FROM tasks WHERE pupil = ?1 "
                                        "ORDER BY shown_at DESC, id DESC LIMIT ?2) "
                                        "ORDER BY t.shown_at, t.id, c.id"))}) {}

TaskReader::~TaskReader() = default;

void TaskReader::Every(const Visit& visit) {
  statements_->every.Reset();
  statements_->every_check.Reset();
  statements_->every_help.Reset();
  bool has_check = statements_->every_check.Step();
  bool has_help = statements_->every_help.Step();
  while (statements_->every.Step()) {
    FillTaskFromRow(statements_->every, task_);
    has_check = TakeRowsOf(statements_->every_check, has_check, task_.id, [this](const Statement& row) {
      task_.checks.push_back(CheckFromRow(row, 1, task_));
    });
    has_help = TakeRowsOf(statements_->every_help, has_help, task_.id,
                          [this](const Statement& row) { task_.helps.push_back(row.Int(1)); });
    visit(task_);
  }
  statements_->every.Reset();
  statements_->every_check.Reset();
  statements_->every_help.Reset();
}

void TaskReader::Between(const std::string& pupil, int64_t from, int64_t to, const Visit& visit) {
  statements_->between.Reset();
  statements_->between.Bind(1, pupil).Bind(2, from).Bind(3, to);
  Walk(statements_->between, visit);
}

void TaskReader::Last(const std::string& pupil, int64_t count, const Visit& visit) {
  statements_->last.Reset();
  statements_->last.Bind(1, pupil).Bind(2, count);
  Walk(statements_->last, visit);
}

// A task is handed over when the first row of the next one (or the end) shows its checks are all in.
void TaskReader::Walk(Statement& statement, const Visit& visit) {
  bool have_task = false;
  while (statement.Step()) {
    if (!have_task || statement.Int(0) != task_.id) {
      if (have_task) visit(task_);
      FillTaskFromRow(statement, task_);
      AddHelpTimes(statement.Text(9), task_);
      have_task = true;
    }
    if (!statement.IsNull(10)) task_.checks.push_back(CheckFromRow(statement, 10, task_));
  }
  statement.Reset();
  if (have_task) visit(task_);
}

}  // namespace history
