// Writes recorded events into an open history, one short transaction per event, so that a kill
// loses at most the event being written.
#pragma once

#include <cstdint>
#include <string>

#include "history/Database.h"
#include "history/Events.h"
#include "history/Outcome.h"

namespace history {

class HistoryWriter {
 public:
  // Prepares every statement; throws DatabaseError when the tables are not this program's.
  explicit HistoryWriter(Database& database);

  // Throws DatabaseError; the writer's idea of the open run and task changes only when the event
  // is committed.
  void Write(const Event& event);

 private:
  void Apply(const RunStarted& event);
  void Apply(const PupilChosen& event);
  void Apply(const TaskShown& event);
  void Apply(const Checked& event);
  void Apply(const HelpShown& event);
  void Apply(const TaskSolved& event);
  void Apply(const ScoreNotSaved& event);
  void Apply(const RunEnded& event);
  void EndTask(int64_t at, Outcome outcome, bool point_given);
  void FoldTheLogIn();

  Database& database_;
  Statement insert_run_;
  Statement set_pupil_;
  Statement end_run_;
  Statement insert_task_;
  Statement end_task_;
  Statement insert_check_;
  Statement insert_help_;
  Statement insert_unsaved_score_;

  // What the events so far have opened.
  struct Open {
    int64_t run_id = 0;
    std::string pupil;
    int64_t task_id = 0;  // 0: no task open
    int32_t addend1 = 0;
    int32_t addend2 = 0;
    bool wrong_seen = false;
    bool help_seen = false;
  };
  Open open_;
};

}  // namespace history
