// The task statements. A pupil's part of the history: the tasks joined with their checks in the order
// of the pupil's index (a range read in it without a sort), and the part's help read beforehand in
// the same order. The whole history: three ordered scans walked side by side, so ten years stream
// through without a join, a sort or being held in memory. No statement sorts what another hand may have
// made endless: SQLite sorts in memory here (HistoryFile.cpp). Only tasks the lesson can have written
// are read, and no more of a task's checks and help than it writes (Writable.h).
#include "history/TaskReader.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "history/Database.h"
#include "history/Schema.h"
#include "history/TaskRows.h"
#include "history/Writable.h"

namespace history {
namespace {

// The id of a task's first check (or help) past the kKeptPerTask it keeps, the largest id when there
// is none: a bound SQLite seeks the index by, so a task with a million rows costs as much as one with
// a thousand. Asked once per task.
std::string FirstBeyondKept(std::string_view table) {
  return "coalesce((SELECT id FROM " + std::string(table) +
         " WHERE task_id = t.id ORDER BY id LIMIT 1 OFFSET " + std::to_string(kKeptPerTask) +
         "), 9223372036854775807)";
}

std::string Query(std::string_view select, std::string_view filter_and_order) {
  return std::string(select) + std::string(filter_and_order);
}

// A history older than the record of why each task came holds drawn tasks only; it is read as it
// stands.
std::string_view ReasonColumn(Database& database) {
  return HasOurTables(database, kVersionWithTaskReasons) ? "t.reason" : "0";
}

// A task's columns as FillTaskFromRow takes them.
std::string TaskColumns(std::string_view reason_column) {
  return Query(
      "SELECT t.id, t.pupil, t.shown_at, t.addend1, t.addend2, t.score, t.ended_at, "
      "t.outcome, t.point_given, ",
      reason_column);
}

// A task's columns and one of its checks a row (none for a task never checked).
std::string TaskWithChecks(std::string_view reason_column) {
  return TaskColumns(reason_column) +
         ", c.at, c.boxes, c.is_right FROM tasks t LEFT JOIN checks c ON c.task_id = t.id AND c.id < " +
         FirstBeyondKept("checks") + " ";
}
constexpr int kCheckColumn = 10;

// A range's tasks come as tasks_by_pupil holds them, by (shown_at, outcome, id), and each task's
// checks as checks_by_task does: an order SQLite reads without sorting. Tasks shown in the same
// millisecond are put back in the order recorded as they are handed over.
std::string PupilRange() {
  return "WHERE t.pupil = ?1 AND t.shown_at >= ?2 AND t.shown_at < ?3 AND " + WritableTaskRow("t") + " ";
}
constexpr std::string_view kByIndexOrder = "ORDER BY t.shown_at, t.outcome, t.id, c.id";

// The help given in the range's tasks, in the order of their checks (see above); sorted by task when
// read, as the rows kept are few.
std::string RangeHelp() {
  return "SELECT t.id, h.at FROM tasks t JOIN helps h ON h.task_id = t.id AND h.id < " +
         FirstBeyondKept("helps") + " " + PupilRange() + "ORDER BY t.shown_at, t.outcome, t.id, h.id";
}

// The latest tasks are the range from the shown_at of the `count`th latest on, less the tasks of
// that millisecond beyond the count.
std::string LatestStart() {
  return "SELECT shown_at FROM tasks t WHERE pupil = ?1 AND " + WritableTaskRow("t") +
         " ORDER BY shown_at DESC LIMIT 1 OFFSET ?2";
}
std::string CountFrom() {
  return "SELECT count(*) FROM tasks t WHERE pupil = ?1 AND shown_at >= ?2 AND " + WritableTaskRow("t");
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

// Of a task's checks or helps, the first kKeptPerTask are looked at and the rest only counted.
bool WithinKept(size_t kept, int64_t left_out) {
  return static_cast<int64_t>(kept) + left_out < kKeptPerTask;
}

void KeepOrCountHelp(int64_t at, std::vector<int64_t>& kept, int64_t& left_out) {
  if (WithinKept(kept.size(), left_out) && IsWritableTime(at)) {
    kept.push_back(at);
  } else {
    ++left_out;
  }
}

// The statements read no more of a task's rows than it keeps: where they read that many (`kept` and
// `left_out` so far), all of the task's rows in `count_statement`'s table but those kept are left out.
void CountRowsBeyondKept(Statement& count_statement, int64_t task_id, size_t kept, int64_t& left_out) {
  if (static_cast<int64_t>(kept) + left_out != kKeptPerTask) return;
  count_statement.Reset();
  count_statement.Bind(1, task_id);
  count_statement.Step();
  left_out = count_statement.Int(0) - static_cast<int64_t>(kept);
  count_statement.Reset();
}

}  // namespace

struct TaskReader::Statements {
  Statement every;
  Statement every_check;
  Statement every_help;
  Statement between;
  Statement between_help;
  Statement latest_start;
  Statement count_from;
  Statement checks_of_task;
  Statement helps_of_task;
};

TaskReader::TaskReader(Database& database) : TaskReader(database, ReasonColumn(database)) {}

TaskReader::TaskReader(Database& database, std::string_view reason_column)
    : statements_(new Statements{
          Statement(database, TaskColumns(reason_column) + " FROM tasks t WHERE " +
                                  WritableTaskRow("t") + " ORDER BY t.id"),
          Statement(database, "SELECT task_id, at, boxes, is_right FROM checks ORDER BY task_id, id"),
          Statement(database, "SELECT task_id, at FROM helps ORDER BY task_id, id"),
          Statement(database, Query(TaskWithChecks(reason_column), Query(PupilRange(), kByIndexOrder))),
          Statement(database, RangeHelp()), Statement(database, LatestStart()),
          Statement(database, CountFrom()),
          Statement(database, "SELECT count(*) FROM checks WHERE task_id = ?1"),
          Statement(database, "SELECT count(*) FROM helps WHERE task_id = ?1")}) {}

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
    has_help = TakeRowsOf(statements_->every_help, has_help, task_.id, [this](const Statement& row) {
      KeepOrCountHelp(row.Int(1), task_.helps, task_.helps_left_out);
    });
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
  if (count <= 0) return;
  Statement& start = statements_->latest_start;
  start.Reset();
  start.Bind(1, pupil).Bind(2, count - 1);
  // Fewer tasks than `count`: all of them.
  const int64_t from = start.Step() ? start.Int(0) : std::numeric_limits<int64_t>::min();
  start.Reset();
  Statement& in_range = statements_->count_from;
  in_range.Reset();
  in_range.Bind(1, pupil).Bind(2, from);
  in_range.Step();
  int64_t beyond_count = std::max<int64_t>(0, in_range.Int(0) - count);
  in_range.Reset();
  Between(pupil, from, std::numeric_limits<int64_t>::max(), [&](TaskRecord& task) {
    if (beyond_count > 0) {
      --beyond_count;
    } else {
      visit(task);
    }
  });
}

// A task is complete when the first row of the next one (or the end) shows its checks are all in.
void TaskReader::Walk(Statement& tasks, Statement& help, const Visit& visit) {
  ReadHelp(help);
  same_moment_.clear();
  bool have_task = false;
  while (tasks.Step()) {
    if (!have_task || tasks.Int(0) != task_.id) {
      if (have_task) {
        CountChecksBeyondKept();
        HandOver(tasks.Int(2), visit);
      }
      FillTaskFromRow(tasks, task_);
      TakeHelpOf(task_);
      have_task = true;
    }
    if (!tasks.IsNull(kCheckColumn)) AddCheck(tasks, kCheckColumn);
  }
  tasks.Reset();
  if (!have_task) return;
  CountChecksBeyondKept();
  HandOver(std::nullopt, visit);
}

void TaskReader::CountChecksBeyondKept() {
  CountRowsBeyondKept(statements_->checks_of_task, task_.id, task_.checks.size(), task_.checks_left_out);
}

// A check past the most a task keeps is counted, its boxes not even read; so is one the lesson cannot
// have written.
void TaskReader::AddCheck(const Statement& row, int first_column) {
  std::optional<CheckRecord> check;
  if (WithinKept(task_.checks.size(), task_.checks_left_out)) {
    check = CheckFromRow(row, first_column, task_);
  }
  if (check) {
    task_.checks.push_back(std::move(*check));
  } else {
    ++task_.checks_left_out;
  }
}

// The range's help, each task's as much as it keeps, the rest only counted: a million helps of one
// task take no more room than its thousand.
void TaskReader::ReadHelp(Statement& help) {
  help_.clear();
  while (help.Step()) {
    const int64_t task_id = help.Int(0);
    if (help_.empty() || help_.back().task_id != task_id) help_.push_back({task_id, {}, 0});
    KeepOrCountHelp(help.Int(1), help_.back().times, help_.back().left_out);
  }
  help.Reset();
  for (HelpOfTask& given : help_) {
    CountRowsBeyondKept(statements_->helps_of_task, given.task_id, given.times.size(), given.left_out);
  }
  std::sort(help_.begin(), help_.end(),
            [](const HelpOfTask& a, const HelpOfTask& b) { return a.task_id < b.task_id; });
}

void TaskReader::TakeHelpOf(TaskRecord& task) {
  auto given = std::lower_bound(help_.begin(), help_.end(), task.id,
                                [](const HelpOfTask& row, int64_t id) { return row.task_id < id; });
  if (given == help_.end() || given->task_id != task.id) return;
  task.helps = std::move(given->times);
  task.helps_left_out = given->left_out;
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
