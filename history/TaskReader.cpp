// The task statements. A pupil's part of the history: the tasks joined with their checks in the order
// of the pupil's index (a range read in it without a sort), and the part's help read beforehand. The
// whole history: three ordered scans walked side by side, so ten years stream through without a join,
// a sort or being held in memory.
#include "history/TaskReader.h"

#include <algorithm>
#include <utility>

#include "history/Database.h"
#include "history/TaskRows.h"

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
// checks as checks_by_task does: an order SQLite reads without sorting. Tasks shown in the same
// millisecond are put back in the order recorded as they are handed over. The latest tasks are
// found by that index too, but fetched by id, so SQLite sorts their few rows in a temporary B-tree
// whatever the order asked; asked by (shown_at, id) they come in the order recorded, ties too, and
// the sort compares one column less (measured a little cheaper than the index's order).
constexpr std::string_view kPupilRange = "WHERE t.pupil = ?1 AND t.shown_at >= ?2 AND t.shown_at < ?3 ";
constexpr std::string_view kPupilLatest =
    "WHERE t.id IN (SELECT id FROM tasks WHERE pupil = ?1 ORDER BY shown_at DESC, id DESC LIMIT ?2) ";
constexpr std::string_view kByIndexOrder = "ORDER BY t.shown_at, t.outcome, t.id, c.id";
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
                    "point_given FROM tasks ORDER BY id"),
          Statement(database, "SELECT task_id, at, boxes, is_right FROM checks ORDER BY task_id, id"),
          Statement(database, "SELECT task_id, at FROM helps ORDER BY task_id, id"),
          Statement(database, Query(kTaskWithChecks, Query(kPupilRange, kByIndexOrder))),
          Statement(database, HelpOf(kPupilRange)),
          Statement(database, Query(kTaskWithChecks, Query(kPupilLatest, kAsRecorded))),
          Statement(database, HelpOf(kPupilLatest))}) {}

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
  same_moment_.clear();
  bool have_task = false;
  while (tasks.Step()) {
    if (!have_task || tasks.Int(0) != task_.id) {
      if (have_task) HandOver(tasks.Int(2), visit);
      FillTaskFromRow(tasks, task_);
      AddHelp(task_);
      have_task = true;
    }
    if (!tasks.IsNull(kCheckColumn)) task_.checks.push_back(CheckFromRow(tasks, kCheckColumn, task_));
  }
  tasks.Reset();
  if (have_task) HandOver(std::nullopt, visit);
}

void TaskReader::ReadHelp(Statement& help) {
  help_.clear();
  while (help.Step()) help_.push_back({help.Int(0), help.Int(1)});
  help.Reset();
}

void TaskReader::AddHelp(TaskRecord& task) const {
  auto given = std::lower_bound(help_.begin(), help_.end(), task.id,
                                [](const HelpRow& row, int64_t id) { return row.task_id < id; });
  for (; given != help_.end() && given->task_id == task.id; ++given) task.helps.push_back(given->at);
}

// Hands the complete task over, unless the next one was shown in the same millisecond: such tasks wait
// for one another and go by id.
void TaskReader::HandOver(std::optional<int64_t> next_shown_at, const Visit& visit) {
  const bool tie = next_shown_at == task_.shown_at;
  if (tie || !same_moment_.empty()) same_moment_.push_back(std::move(task_));
  if (tie) return;
  if (same_moment_.empty()) {
    visit(task_);  // the usual case: no copy
    return;
  }
  std::sort(same_moment_.begin(), same_moment_.end(),
            [](const TaskRecord& a, const TaskRecord& b) { return a.id < b.id; });
  for (TaskRecord& task : same_moment_) visit(task);
  same_moment_.clear();
}

}  // namespace history
