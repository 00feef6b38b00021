// The lesson's choice of tasks from the child's answers: it hears what the lesson records (and passes
// it on to the history unchanged), keeps the pupil's tasks, and works out the next task on a thread of
// its own after each solved one, so the window only takes what is ready and never waits. With the
// pupil's switch off, or a history that cannot be read, it never chooses.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "history/Events.h"
#include "history/Recorder.h"
#include "history/TaskRecord.h"
#include "lesson/TaskChooser.h"

class PracticeChooser : public history::Recorder, public TaskChooser {
 public:
  // `history_path` is read when a pupil is chosen; every event goes on to `passed_on` first.
  PracticeChooser(std::string history_path, history::Recorder& passed_on, uint32_t seed);
  ~PracticeChooser() override;
  PracticeChooser(const PracticeChooser&) = delete;
  PracticeChooser& operator=(const PracticeChooser&) = delete;

  void PupilChosen(std::string_view pupil, bool score_file_read) override;
  void TaskShown(int32_t addend1, int32_t addend2, int32_t score, history::TaskReason reason) override;
  void Checked(std::string_view boxes, bool right) override;
  void HelpShown() override;
  void TaskSolved(bool point_given) override;

  // The task worked out after the latest solved task (or the choice of the pupil), if it is ready.
  std::optional<ChosenTask> NextTask(std::string_view pupil, int32_t score) override;

  // Returns once every event told so far has been worked through: for tests and benchmarks, which
  // need the choice to be ready when the next task is asked for.
  void WaitUntilIdle();

 private:
  // A task made ready for the pupil after `solved` solved tasks of the run.
  struct Prepared {
    std::string pupil;
    int64_t solved = 0;
    ChosenTask task;
  };

  void Push(history::Event event);
  void Serve();
  void Take(const history::PupilChosen& event);
  void Take(const history::TaskShown& event);
  void Take(const history::Checked& event);
  void Take(const history::HelpShown& event);
  void Take(const history::TaskSolved& event);
  void Take(const history::RunStarted&) {}
  void Take(const history::ScoreNotSaved&) {}
  void Take(const history::RunEnded&) {}
  void Prepare();

  const std::string history_path_;
  history::Recorder& passed_on_;

  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<history::Event> queue_;
  bool working_ = false;
  bool closing_ = false;
  int64_t solved_told_ = 0;  // TaskSolved calls so far; a choice made before the latest is stale
  std::optional<Prepared> prepared_;

  // Used by the worker thread only.
  std::string pupil_;
  bool switch_on_ = false;
  int32_t score_ = 0;
  int64_t solved_taken_ = 0;
  std::vector<history::TaskRecord> given_;  // the pupil's tasks, oldest first, this run's too
  std::mt19937 random_;

  std::thread thread_;  // last: started when everything it uses exists
};
