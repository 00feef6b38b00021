// The one reader of tasks: each task with its checks and help, in the order recorded, for the whole
// history, a pupil's time range or a pupil's latest tasks; only what the lesson can have written
// (Writable.h).
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "history/TaskRecord.h"

namespace history {

class Database;
class Statement;

// Streams tasks through statements prepared once and bound per call, so a report may ask filter after
// filter without preparing anew. Reads within the caller's transaction (HistoryReader's
// snapshot). The task handed to `visit` is the reader's and refilled for the next one: a visitor
// keeps it by moving it away.
class TaskReader {
 public:
  using Visit = std::function<void(TaskRecord&)>;

  explicit TaskReader(Database& database);
  ~TaskReader();

  // Every task of every pupil in the order recorded (by id: the order shown unless the clock was set
  // back).
  void Every(const Visit& visit);
  // The pupil's tasks shown in [from, to), oldest first.
  void Between(const std::string& pupil, int64_t from, int64_t to, const Visit& visit);
  // The pupil's latest `count` tasks, oldest first.
  void Last(const std::string& pupil, int64_t count, const Visit& visit);

 private:
  TaskReader(Database& database, std::string_view reason_column);
  void Walk(Statement& tasks, Statement& help, const Visit& visit);
  void AddCheck(const Statement& row, int first_column);
  void CountChecksBeyondKept();
  void ReadHelp(Statement& help);
  void TakeHelpOf(TaskRecord& task);
  void HandOver(std::optional<int64_t> next_shown_at, const Visit& visit);

  struct HelpOfTask {
    int64_t task_id = 0;
    std::vector<int64_t> times;
    int64_t left_out = 0;
  };

  // The tasks, their checks and their help, each by task id; a pupil's range and its help; where a
  // pupil's latest tasks start. Kept behind this header, so that its readers never see SQLite.
  struct Statements;
  std::unique_ptr<Statements> statements_;
  TaskRecord task_;                      // refilled from row to row
  std::vector<HelpOfTask> help_;         // the help of the tasks asked for, by task id
  std::vector<TaskRecord> same_moment_;  // tasks shown in one millisecond, waiting to go by id
};

// A visitor that keeps each task, after those already in `tasks`.
inline TaskReader::Visit AppendTo(std::vector<TaskRecord>& tasks) {
  return [&tasks](TaskRecord& task) { tasks.push_back(std::move(task)); };
}

// The first of `tasks` (oldest first, as a pupil's are read) shown at `ms` or later.
inline std::vector<TaskRecord>::const_iterator ShownFrom(const std::vector<TaskRecord>& tasks,
                                                         int64_t ms) {
  return std::lower_bound(tasks.begin(), tasks.end(), ms,
                          [](const TaskRecord& task, int64_t at) { return task.shown_at < at; });
}

}  // namespace history
