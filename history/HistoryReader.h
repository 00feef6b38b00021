// Read-only questions a report asks of the history: who practised, how much, how well, and every
// task with its checks. Nothing here writes.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "history/TaskRecord.h"

namespace history {

class Database;
class Statement;

struct PupilSummary {
  std::string pupil;
  int64_t tasks = 0;
  int64_t first_try = 0;
  int64_t days = 0;  // calendar days (local time) with at least one task
  int64_t first_shown_at = 0;
  int64_t last_shown_at = 0;
};

struct RunRecord {
  int64_t id = 0;
  int64_t started_at = 0;
  std::optional<int64_t> ended_at;
  std::string version;
  std::string pupil;  // empty when no pupil was chosen
  std::optional<bool> score_file_read;
};

// Time between two events that still counts as practice; a longer gap is a pause.
inline constexpr int64_t kPracticeGapMs = 5 * 60 * 1000;

// The practice in a list of event times in ascending order: the sum of the gaps of at most
// kPracticeGapMs between neighbours.
int64_t PractisedMs(const std::vector<int64_t>& ascending_times);

class HistoryReader {
 public:
  // Reads in one snapshot: a copy of the program recording meanwhile does not tear the answers.
  explicit HistoryReader(Database& database);
  ~HistoryReader();
  HistoryReader(const HistoryReader&) = delete;
  HistoryReader& operator=(const HistoryReader&) = delete;

  // The pupils with at least one task, by name.
  std::vector<std::string> Pupils();
  PupilSummary Summary(const std::string& pupil);
  // The pupil's latest `count` tasks with their checks and help, oldest first.
  std::vector<TaskRecord> LastTasks(const std::string& pupil, int count);
  // The pupil's tasks shown in [from, to), oldest first, with their checks and help.
  std::vector<TaskRecord> TasksBetween(const std::string& pupil, int64_t from, int64_t to);
  // Every task of every pupil in the order recorded (by time shown, unless the clock was set back),
  // each with its checks and help.
  void ForEachTask(const std::function<void(const TaskRecord&)>& visit);
  std::vector<RunRecord> Runs(const std::string& pupil);

 private:
  std::vector<TaskRecord> Tasks(Statement& statement);
  void AddChecksAndHelp(TaskRecord& task);

  Database& database_;
};

}  // namespace history
