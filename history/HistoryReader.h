// Read-only questions a report asks of the history in one snapshot: who practised, how much, how well,
// and (through the one task reader) every task with its checks. Nothing here writes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "history/CheckedTasks.h"
#include "history/TaskReader.h"
#include "history/TaskRecord.h"

namespace history {

class Database;

struct PupilSummary {
  std::string pupil;
  int64_t tasks = 0;
  int64_t checked = 0;  // the tasks checked at least once: those that had a first check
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

// A run that ended with the pupil's score not saved to its file (see history::ScoreNotSaved).
struct UnsavedScoreRecord {
  int64_t at = 0;
  int32_t score = 0;
  int error_code = 0;
  int system_error = 0;
  std::string reason;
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

  // The pupils with at least one task, by name; a pupil shows in every report just when it is here.
  std::vector<std::string> Pupils();
  // Every row of the tasks table, those with values the lesson cannot write too (Writable.h), which
  // no report reads: what a report read of every pupil's tasks, less this, is what it left out. A
  // count of them all would read every task again.
  int64_t TaskRows();
  PupilSummary Summary(const std::string& pupil);
  // The tasks checked at least once, read on the first question and kept for the snapshot.
  CheckedTasks& Checked();
  // The tasks with their checks and help, read in this snapshot.
  TaskReader& Tasks() { return tasks_; }
  std::vector<RunRecord> Runs(const std::string& pupil);
  // Oldest first; none in a history older than the record of them, which is read as it stands.
  std::vector<UnsavedScoreRecord> UnsavedScores(const std::string& pupil);

 private:
  Database& database_;
  TaskReader tasks_;
  std::optional<CheckedTasks> checked_;
};

}  // namespace history
