// The task statements. A pupil's part of the history: the tasks joined with their checks in the order
// of the pupil's index (a range read in it, tasks shown in one millisecond sorted among themselves),
// and the part's help read beforehand. The whole history: three ordered scans walked side by side, so
// ten years stream through without a join, a sort or being held in memory. Only tasks the lesson can
// have written are read, and no more of a task's checks and help than it writes (Writable.h).
#include "history/TaskReader.h"

#include <algorithm>
#include <utility>

#include "history/Database.h"
#include "history/TaskRows.h"
#include "history/Writable.h"

namespace history {
namespace {

// A task's columns and one of its checks a row (none for a task never checked).
constexpr std::string_view kTaskWithChecks =
    "SELECT t.id, t.pupil, t.shown_at, t.addend1, t.addend2, t.score, t.ended_at, t.outcome, "
    "t.point_given, c.at, c.boxes, c.is_right FROM tasks t LEFT JOIN checks c ON c.task_id = t.id ";
constexpr int kCheckColumn = 9;

std::string Query(std::string_view select, std::string_view filter_and_order) {
  return std::string(select) + std::string(filter_and_order);
}

// A range's tasks come as tasks_by_pupil holds them, by (shown_at, outcome, id), and each task's
// checks as checks_by_task does; SQLite puts tasks shown in the same millisecond back in the order
// recorded by sorting each such group alone, however large. The latest tasks are found by that index
// too, but fetched by id, so SQLite sorts their few rows in a temporary B-tree.
std::string PupilRange() {
  return "WHERE t.pupil = ?1 AND t.shown_at >= ?2 AND t.shown_at < ?3 AND " + WritableTaskRow("t") + " ";
}
std::string PupilLatest() {
  return "WHERE t.id IN (SELECT id FROM tasks WHERE pupil = ?1 AND " + WritableTaskRow("tasks") +
         " ORDER BY shown_at DESC, id DESC LIMIT ?2) ";
}
constexpr std::string_view kAsRecorded = "ORDER BY t.shown_at, t.id, c.id";

// The help given in the same tasks, a task's in the order given.
std::string HelpOf(std::string_view filter) {
  return Query("SELECT h.task_id, h.at FROM tasks t JOIN helps h ON h.task_id = t.id ",
               Query(filter, "ORDER BY h.task_id, h.id"));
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

void KeepOrCountHelp(int64_t at, std::vector<int64_t>& kept, int64_t& left_out) {
  if (kept.size() < static_cast<size_t>(kKeptPerTask) && IsWritableTime(at)) {
    kept.push_back(at);
  } else {
    ++left_out;
  }
}

}  // namespace

struct TaskReader::Statements {
  Statement every;
  Statement every_check;
  Statement every_help;
  Statement between;
  Statement between_help;
  Statement last;
  Statement last_help;
};

TaskReader::TaskReader(Database& database)
    : statements_(new Statements{
          Statement(database,
                    "SELECT id, pupil, shown_at, addend1, addend2, score, ended_at, outcome, "
                    "point_given FROM tasks t WHERE " +
                        WritableTaskRow("t") + " ORDER BY id"),
          Statement(database, "SELECT task_id, at, boxes, is_right FROM checks ORDER BY task_id, id"),
          Statement(database, "SELECT task_id, at FROM helps ORDER BY task_id, id"),
          Statement(database, Query(kTaskWithChecks, Query(PupilRange(), kAsRecorded))),
          Statement(database, HelpOf(PupilRange())),
          Statement(database, Query(kTaskWithChecks, Query(PupilLatest(), kAsRecorded))),
          Statement(database, HelpOf(PupilLatest()))}) {}

TaskReader::~TaskReader() = default;

void TaskReader::Every(const Visit& visit) {
  statements_->every.Reset();
  statements_->every_check.Reset();
  statements_->every_help.Reset();
  bool has_check = statements_->every_check.Step();
  bool has_help = statements_->every_help.Step();
  while (statements_->every.Step()) {
    FillTaskFromRow(statements_->every, task_);
    has_check = TakeRowsOf(statements_->every_check, has_check, task_.id,
                           [this](const Statement& row) { AddCheck(row, 1); });
    has_help = TakeRowsOf(statements_->every_help, has_help, task_.id,
                          [this](const Statement& row) { AddHelp(row.Int(1)); });
    visit(task_);
  }
  statements_->every.Reset();
  statements_->every_check.Reset();
  statements_->every_help.Reset();
}

void TaskReader::Between(const std::string& pupil, int64_t from, int64_t to, const Visit& visit) {
  for (Statement* statement : {&statements_->between, &statements_->between_help}) {
    statement->Reset();
    statement->Bind(1, pupil).Bind(2, from).Bind(3, to);
  }
  Walk(statements_->between, statements_->between_help, visit);
}

void TaskReader::Last(const std::string& pupil, int64_t count, const Visit& visit) {
  for (Statement* statement : {&statements_->last, &statements_->last_help}) {
    statement->Reset();
    statement->Bind(1, pupil).Bind(2, count);
  }
  Walk(statements_->last, statements_->last_help, visit);
}

// A task is complete when the first row of the next one (or the end) shows its checks are all in.
void TaskReader::Walk(Statement& tasks, Statement& help, const Visit& visit) {
  ReadHelp(help);
  bool have_task = false;
  while (tasks.Step()) {
    if (!have_task || tasks.Int(0) != task_.id) {
      if (have_task) visit(task_);
      FillTaskFromRow(tasks, task_);
      TakeHelpOf(task_);
      have_task = true;
    }
    if (!tasks.IsNull(kCheckColumn)) AddCheck(tasks, kCheckColumn);
  }
  tasks.Reset();
  if (have_task) visit(task_);
}

// A check past the most a task keeps is counted, its boxes not even read; so is one the lesson cannot
// have written.
void TaskReader::AddCheck(const Statement& row, int first_column) {
  std::optional<CheckRecord> check;
  if (task_.checks.size() < static_cast<size_t>(kKeptPerTask))
    check = CheckFromRow(row, first_column, task_);
  if (check) {
    task_.checks.push_back(std::move(*check));
  } else {
    ++task_.checks_left_out;
  }
}

void TaskReader::AddHelp(int64_t at) { KeepOrCountHelp(at, task_.helps, task_.helps_left_out); }

// The range's help, each task's as AddHelp would keep it, the rest only counted: a million helps of one
// task take no more room than its thousand.
void TaskReader::ReadHelp(Statement& help) {
  help_.clear();
  while (help.Step()) {
    const int64_t task_id = help.Int(0);
    if (help_.empty() || help_.back().task_id != task_id) help_.push_back({task_id, {}, 0});
    KeepOrCountHelp(help.Int(1), help_.back().times, help_.back().left_out);
  }
  help.Reset();
}

void TaskReader::TakeHelpOf(TaskRecord& task) {
  auto given = std::lower_bound(help_.begin(), help_.end(), task.id,
                                [](const HelpOfTask& row, int64_t id) { return row.task_id < id; });
  if (given == help_.end() || given->task_id != task.id) return;
  task.helps = std::move(given->times);
  task.helps_left_out = given->left_out;
}

}  // namespace history
