// Each event as rows: a run, its tasks, their checks (with the kind of each wrong column) and help.
#include "history/HistoryWriter.h"

#include <variant>

#include "history/MistakeKind.h"

namespace history {

HistoryWriter::HistoryWriter(Database& database)
    : database_(database),
      insert_run_(database, "INSERT INTO runs(started_at, version) VALUES (?1, ?2)"),
      set_pupil_(database, "UPDATE runs SET pupil = ?2, score_file_read = ?3 WHERE id = ?1"),
      end_run_(database, "UPDATE runs SET ended_at = ?2 WHERE id = ?1"),
      insert_task_(database,
                   "INSERT INTO tasks(run_id, pupil, shown_at, addend1, addend2, score, reason) "
                   "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)"),
      end_task_(database,
                "UPDATE tasks SET ended_at = ?2, outcome = ?3, point_given = ?4 WHERE id = ?1"),
      insert_check_(
          database,
          "INSERT INTO checks(task_id, at, boxes, is_right, kinds) VALUES (?1, ?2, ?3, ?4, ?5)"),
      insert_help_(database, "INSERT INTO helps(task_id, at) VALUES (?1, ?2)"),
      insert_unsaved_score_(database,
                            "INSERT INTO unsaved_scores(run_id, at, score, error_code, system_error, "
                            "reason) VALUES (?1, ?2, ?3, ?4, ?5, ?6)") {}

void HistoryWriter::Write(const Event& event) {
  // A failed event leaves the open run and task as they were before it.
  const Open before = open_;
  try {
    Transaction transaction(database_);
    std::visit([this](const auto& e) { Apply(e); }, event);
    transaction.Commit();
  } catch (...) {
    open_ = before;
    throw;
  }
  // Once per task: a new task shown after a solved one ends nothing, and its row may wait.
  if (before.task_id != 0 && open_.task_id != before.task_id) FoldTheLogIn();
}

// A task just ended (solved, left for a new one or by the run's end): its rows go from the log into
// the file itself, so a copy of history.sqlite alone, taken while the lesson goes on, misses at most
// the task on the screen. PASSIVE waits for no reader and blocks no writer; what a reader still
// holds stays in the log for the next time, and a failed attempt leaves it there too, as SQLite's
// own would.
void HistoryWriter::FoldTheLogIn() {
  sqlite3_wal_checkpoint_v2(database_.Handle(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
}

void HistoryWriter::Apply(const RunStarted& event) {
  insert_run_.Bind(1, event.at).Bind(2, event.version).Run();
  open_.run_id = database_.LastInsertId();
}

void HistoryWriter::Apply(const PupilChosen& event) {
  set_pupil_.Bind(1, open_.run_id).Bind(2, event.pupil).Bind(3, int64_t{event.score_file_read}).Run();
  // Copied into each task shown from now on; a task already open keeps its pupil.
  open_.pupil = event.pupil;
}

void HistoryWriter::Apply(const TaskShown& event) {
  if (open_.task_id != 0) EndTask(event.at, Outcome::kLeft, false);
  insert_task_.Bind(1, open_.run_id)
      .Bind(2, open_.pupil)
      .Bind(3, event.at)
      .Bind(4, int64_t{event.addend1})
      .Bind(5, int64_t{event.addend2})
      .Bind(6, int64_t{event.score})
      .Bind(7, static_cast<int64_t>(event.reason))
      .Run();
  open_.task_id = database_.LastInsertId();
  open_.addend1 = event.addend1;
  open_.addend2 = event.addend2;
  open_.wrong_seen = false;
  open_.help_seen = false;
}

void HistoryWriter::Apply(const Checked& event) {
  if (open_.task_id == 0) return;
  insert_check_.Bind(1, open_.task_id)
      .Bind(2, event.at)
      .Bind(3, event.boxes)
      .Bind(4, int64_t{event.right});
  if (event.right) {
    insert_check_.BindNull(5);
  } else {
    // For 27 + 15 with boxes "___32" the tens lack the carry, 3 instead of 4, which gives "RRRCR".
    insert_check_.Bind(5, KindLetters(KindsOfColumns(open_.addend1, open_.addend2, event.boxes)));
  }
  insert_check_.Run();
  if (!event.right) open_.wrong_seen = true;
}

void HistoryWriter::Apply(const HelpShown& event) {
  if (open_.task_id == 0) return;
  insert_help_.Bind(1, open_.task_id).Bind(2, event.at).Run();
  open_.help_seen = true;
}

void HistoryWriter::Apply(const TaskSolved& event) {
  if (open_.task_id == 0) return;
  // Help outranks a mistake: a wrong check followed by help counts as kWithHelp.
  const Outcome outcome = open_.help_seen    ? Outcome::kWithHelp
                          : open_.wrong_seen ? Outcome::kAfterMistake
                                             : Outcome::kFirstTry;
  EndTask(event.at, outcome, event.point_given);
}

void HistoryWriter::Apply(const ScoreNotSaved& event) {
  insert_unsaved_score_.Bind(1, open_.run_id)
      .Bind(2, event.at)
      .Bind(3, int64_t{event.score})
      .Bind(4, int64_t{event.error_code})
      .Bind(5, int64_t{event.system_error})
      .Bind(6, event.reason)
      .Run();
}

void HistoryWriter::Apply(const RunEnded& event) {
  if (open_.task_id != 0) EndTask(event.at, Outcome::kLeft, false);
  end_run_.Bind(1, open_.run_id).Bind(2, event.at).Run();
}

void HistoryWriter::EndTask(int64_t at, Outcome outcome, bool point_given) {
  end_task_.Bind(1, open_.task_id)
      .Bind(2, at)
      .Bind(3, static_cast<int64_t>(outcome))
      .Bind(4, int64_t{point_given})
      .Run();
  // Later checks, help or solving are ignored until another task is shown.
  open_.task_id = 0;
}

}  // namespace history
