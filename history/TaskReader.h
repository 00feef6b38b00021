// The one reader of tasks: each task with its checks and help, in the order recorded, for the whole
// history, a pupil's time range or a pupil's latest tasks.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "history/TaskRecord.h"

namespace history {

class Database;
class Statement;

// Streams tasks through statements prepared once and bound per call, so a report may ask filter after
// filter without preparing anew. Reads within the caller's transaction (HistoryReader's
// snapshot). The task handed to `visit` is refilled for the next one: copy what is kept.
class TaskReader {
 public:
  using Visit = std::function<void(const TaskRecord&)>;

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
  void Walk(Statement& statement, const Visit& visit);

  // The tasks, their checks and their help, each by task id; a pupil's range; a pupil's latest. Kept
  // behind this header, so that its readers never see SQLite.
  struct Statements;
  std::unique_ptr<Statements> statements_;
  TaskRecord task_;  // refilled from row to row, so its checks keep their storage
};

// A visitor that keeps a copy of each task, after those already in `tasks`.
inline TaskReader::Visit AppendTo(std::vector<TaskRecord>& tasks) {
  return [&tasks](const TaskRecord& task) { tasks.push_back(task); };
}

}  // namespace history
