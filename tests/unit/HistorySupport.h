// What the history tests share: a scripted lesson of three tasks told to a recorder, and reading
// the tasks back.
#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "history/BackgroundRecorder.h"
#include "history/Database.h"
#include "history/HistoryFile.h"
#include "history/HistoryReader.h"
#include "history/HistoryWriter.h"

namespace history_test {

// Right at once; a forgotten carry, then right; help, then right. Then a fourth task left open.
inline void PlayThreeTasksAndLeaveOne(history::Recorder& recorder) {
  recorder.PupilChosen("AS", true);
  recorder.TaskShown(47, 38, 11, history::TaskReason::kDrawn);
  recorder.Checked("___85", true);
  recorder.TaskSolved(true);
  recorder.TaskShown(57, 68, 12, history::TaskReason::kDrawn);
  recorder.Checked("__115", false);
  recorder.Checked("__125", true);
  recorder.TaskSolved(true);
  recorder.TaskShown(12, 13, 13, history::TaskReason::kDrawn);
  recorder.HelpShown();
  recorder.Checked("___25", true);
  recorder.TaskSolved(false);
  recorder.TaskShown(30, 40, 13, history::TaskReason::kDrawn);
}

// Every task in the history at `path`; none when there is no history.
inline std::vector<history::TaskRecord> RecordedTasks(const std::string& path) {
  std::vector<history::TaskRecord> tasks;
  const auto database = history::OpenForReading(path).database;
  if (!database) return tasks;
  history::HistoryReader reader(*database);
  reader.Tasks().Every(history::AppendTo(tasks));
  return tasks;
}

// A run recording into `path` that has written one more task (the boy's, solved) to its log and is
// still open.
struct RunStillRecording {
  explicit RunStillRecording(const std::string& path)
      : opened(history::OpenForRecording(path)), writer(*opened.database) {
    writer.Write(history::RunStarted{1000, "test"});
    writer.Write(history::PupilChosen{1001, "ES", true});
    writer.Write(history::TaskShown{1002, 23, 14, 5, history::TaskReason::kDrawn});
    writer.Write(history::Checked{1003, "___37", true});
    writer.Write(history::TaskSolved{1004, true});
  }
  history::OpenedForRecording opened;
  history::HistoryWriter writer;
};

// A recorder at `path` whose complaints are kept, as the program prints them.
struct RecorderWithComplaints {
  explicit RecorderWithComplaints(
      const std::string& path,
      std::chrono::milliseconds patience_at_end = history::BackgroundRecorder::kPatienceAtEnd)
      : recorder(std::make_unique<history::BackgroundRecorder>(
            path, "test", [this](const std::string& line) { complaints.push_back(line); },
            patience_at_end)) {
    recorder->Start();
  }
  // Ends the run and waits for the writer thread.
  void Finish() { recorder.reset(); }

  std::vector<std::string> complaints;
  std::unique_ptr<history::BackgroundRecorder> recorder;
};

// A history as an older program left it, at schema `version` (1 or 2): the scripted lesson's, without
// what the later versions added.
inline void MakeOlderHistory(const std::string& path, int version) {
  {
    RecorderWithComplaints run(path);
    PlayThreeTasksAndLeaveOne(*run.recorder);
  }
  history::Database database(path, SQLITE_OPEN_READWRITE);
  database.Execute("DROP TABLE practice_switches; ALTER TABLE tasks DROP COLUMN reason");
  if (version < 2) database.Execute("DROP TABLE unsaved_scores");
  database.Execute(("PRAGMA user_version = " + std::to_string(version)).c_str());
}

}  // namespace history_test
