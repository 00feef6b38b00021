// The queries of the reports, each one statement with bound parameters.
#include "history/HistoryReader.h"

#include "history/Database.h"
#include "history/LocalCalendar.h"
#include "history/PageQueries.h"
#include "history/Schema.h"
#include "history/Writable.h"

namespace history {

const char* OutcomeName(Outcome outcome) {
  switch (outcome) {
    case Outcome::kFirstTry:
      return "right at the first check";
    case Outcome::kAfterMistake:
      return "right after a mistake";
    case Outcome::kWithHelp:
      return "solved with help";
    case Outcome::kLeft:
      return "left unsolved";
  }
  // Reached only by a value that is none of the four enumerators, such as one cast from an
  // unexpected number.
  return "?";
}

// The loop starts at the second time, so an empty list or a single event gives 0. Times 0, 60000,
// 400000 and 460000 have gaps of 60000, 340000 and 60000; the middle one is over 300000 and is
// dropped, which leaves 120000. A gap of exactly 300000 still counts.
int64_t PractisedMs(const std::vector<int64_t>& ascending_times) {
  int64_t total = 0;
  for (size_t i = 1; i < ascending_times.size(); ++i) {
    const int64_t gap = ascending_times[i] - ascending_times[i - 1];
    if (gap <= kPracticeGapMs) total += gap;
  }
  return total;
}

// A plain BEGIN is deferred in SQLite: the snapshot is fixed by the first read after it, not here.
// Transactions do not nest, so one connection can serve only one reader at a time.
HistoryReader::HistoryReader(Database& database) : database_(database), tasks_(database) {
  database_.Execute("BEGIN");
}

// Calls SQLite directly and ignores the result, so a failed COMMIT cannot throw out of the
// destructor.
HistoryReader::~HistoryReader() {
  sqlite3_exec(database_.Handle(), "COMMIT", nullptr, nullptr, nullptr);
}

// The pupils are the names of the tasks, whatever the runs say: each found by one step into the
// pupil's index from the one before, so a ten-year history costs no more than a day's. The first step
// starts below every name: SQLite orders any number before any text.
std::vector<std::string> HistoryReader::Pupils() {
  Statement next(database_,
                 "SELECT min(pupil) FROM tasks t WHERE pupil > ?1 AND " + WritableTaskRow("t"));
  std::vector<std::string> pupils;
  // min() over no rows still yields one row, holding NULL, and that ends the loop. With "Ann" and
  // "Ben" the bounds are 0, "Ann", "Ben", and the third step finds NULL.
  for (next.Bind(1, int64_t{0}); next.Step() && !next.IsNull(0); next.Bind(1, pupils.back())) {
    pupils.push_back(next.Text(0));
    // SQLite refuses a new binding on a statement that is still stepped, so the reset must come
    // before the loop binds the next name.
    next.Reset();
  }
  return pupils;
}

int64_t HistoryReader::TaskRows() { return database_.QueryInt("SELECT count(*) FROM tasks"); }

CheckedTasks& HistoryReader::Checked() {
  if (!checked_) checked_.emplace(database_);
  return *checked_;
}

// The marks must arrive in ascending order of shown_at: LocalDays counts on it, and so do front()
// and back() below. A pupil without tasks keeps zeros in both times, so look at the task count
// before using them.
PupilSummary HistoryReader::Summary(const std::string& pupil) {
  PupilSummary summary;
  summary.pupil = pupil;
  std::vector<int64_t> shown;
  ForEachTaskMark(database_, pupil, Checked(), [&](const TaskMark& task) {
    shown.push_back(task.shown_at);
    summary.first_try += task.first_try;
    summary.checked += task.checked;
  });
  summary.tasks = static_cast<int64_t>(shown.size());
  summary.days = LocalDays(shown);
  if (!shown.empty()) {
    summary.first_shown_at = shown.front();
    summary.last_shown_at = shown.back();
  }
  return summary;
}

std::vector<RunRecord> HistoryReader::Runs(const std::string& pupil) {
  Statement statement(database_,
                      "SELECT id, started_at, ended_at, version, pupil, score_file_read FROM runs "
                      "WHERE pupil = ?1 ORDER BY started_at, id");
  statement.Bind(1, pupil);
  std::vector<RunRecord> runs;
  while (statement.Step()) {
    RunRecord run;
    run.id = statement.Int(0);
    run.started_at = statement.Int(1);
    // The end is written only when a run closes normally; a run still going or killed has none.
    if (!statement.IsNull(2)) run.ended_at = statement.Int(2);
    run.version = statement.Text(3);
    run.pupil = statement.Text(4);
    if (!statement.IsNull(5)) run.score_file_read = statement.Int(5) != 0;
    runs.push_back(run);
  }
  return runs;
}

std::vector<UnsavedScoreRecord> HistoryReader::UnsavedScores(const std::string& pupil) {
  std::vector<UnsavedScoreRecord> unsaved;
  // Must come before the statement is prepared, since SQLite cannot prepare a query on a table
  // that does not exist.
  if (!HasOurTables(database_, kVersionWithUnsavedScores)) return unsaved;
  Statement statement(
      database_,
      "SELECT u.at, u.score, u.error_code, u.system_error, u.reason FROM unsaved_scores u "
      "JOIN runs r ON r.id = u.run_id WHERE r.pupil = ?1 ORDER BY u.at, u.id");
  statement.Bind(1, pupil);
  while (statement.Step()) {
    unsaved.push_back({statement.Int(0), static_cast<int32_t>(statement.Int(1)),
                       static_cast<int>(statement.Int(2)), static_cast<int>(statement.Int(3)),
                       statement.Text(4)});
  }
  return unsaved;
}

}  // namespace history
