// Read-only questions a report asks of the history: who practised, how much, how well, and every
// task with its checks. Nothing here writes.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "history/Database.h"
#include "history/MistakeKind.h"
#include "history/Outcome.h"

namespace history {

struct CheckRecord {
  int64_t at = 0;
  std::string boxes;  // as MistakeKind.h describes
  bool right = false;
  ColumnKinds kinds{};  // all right for a right check
};

struct TaskRecord {
  int64_t id = 0;
  std::string pupil;
  int64_t shown_at = 0;
  int32_t addend1 = 0;
  int32_t addend2 = 0;
  int32_t score = 0;
  std::optional<int64_t> ended_at;
  Outcome outcome = Outcome::kLeft;
  bool point_given = false;
  std::vector<CheckRecord> checks;
  std::vector<int64_t> helps;
};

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

// The outcome stored in a task row's column; a task still open counts as left.
Outcome OutcomeFromRow(const Statement& row, int column);

// A task's columns, its help times and one of its checks a row (none for a task never checked); a
// WHERE and an ORDER BY that keeps each task's rows together follow it.
inline constexpr const char* kTaskWithChecksColumns =
    "SELECT t.id, t.pupil, t.shown_at, t.addend1, t.addend2, t.score, t.ended_at, t.outcome, "
    "t.point_given, (SELECT group_concat(h.at) FROM helps h WHERE h.task_id = t.id), "
    "c.at, c.boxes, c.is_right, c.kinds FROM tasks t LEFT JOIN checks c ON c.task_id = t.id ";
// Steps through rows of those columns and hands over each task whole, with its checks and help.
void VisitTaskRows(Statement& statement, const std::function<void(TaskRecord&&)>& visit);

// Time between two events that still counts as practice; a longer gap is a pause.
inline constexpr int64_t kPracticeGapMs = 5 * 60 * 1000;

// The number of calendar days (local time) among times in ascending order.
int64_t LocalDays(const std::vector<int64_t>& ascending_times);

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
  // Every event time of the pupil's tasks in [from, to), ascending (for PractisedMs).
  std::vector<int64_t> EventTimes(const std::string& pupil, int64_t from, int64_t to);
  // Every task of every pupil, by time shown, each with its checks and help.
  void ForEachTask(const std::function<void(const TaskRecord&)>& visit);
  std::vector<RunRecord> Runs(const std::string& pupil);

 private:
  std::vector<TaskRecord> Tasks(Statement& statement);
  void AddChecksAndHelp(TaskRecord& task);

  Database& database_;
};

}  // namespace history
