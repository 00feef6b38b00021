// The history of one run, written on a thread of its own: the lesson's thread only queues each event,
// and opening the file never delays the first frame, as the thread starts only once the window is
// shown. A history that another program holds locked is written once it is free again, the events
// kept queued meanwhile; a real fault is one line on stderr and the lesson goes on without a history.
#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "history/Events.h"
#include "history/OwnedDatabase.h"
#include "history/Recorder.h"

namespace history {

class HistoryWriter;

class BackgroundRecorder : public Recorder {
 public:
  // Told each line of trouble (the program prints it on stderr).
  using Complaint = std::function<void(const std::string& line)>;

  // How long the end of the run waits for a history that another program holds locked; while the run
  // goes on, the events wait as long as it lasts.
  static constexpr std::chrono::milliseconds kPatienceAtEnd{5000};

  // The run starts now; its events queue until Start.
  BackgroundRecorder(std::string path, std::string version, Complaint complain,
                     std::chrono::milliseconds patience_at_end = kPatienceAtEnd);
  // Records the run's end and waits until everything queued is written (starting the writer thread
  // if no one did).
  ~BackgroundRecorder() override;

  // Starts the writer thread, which opens the file at `path` and writes what is queued and what
  // follows. Once is enough; again does nothing.
  void Start();

  void PupilChosen(std::string_view pupil, bool score_file_read) override;
  void TaskShown(int32_t addend1, int32_t addend2, int32_t score, TaskReason reason) override;
  void Checked(std::string_view boxes, bool right) override;
  void HelpShown() override;
  void TaskSolved(bool point_given) override;
  // The run ends with `score` not saved to the pupil's file (see history::ScoreNotSaved). Told by the
  // program, not the lesson: only the end of the run knows that no later save will follow.
  void ScoreNotSaved(int32_t score, int error_code, int system_error, std::string_view reason);

 private:
  // How an attempt to open or write ended: done (or given up), or to be tried again.
  enum class Attempt { kDone, kLocked };

  void Push(Event event);
  void Serve();
  // False when the writer thread is to end.
  bool TakeNext();
  void WaitBeforeTryingAgain();
  void GiveUpWhenLockedTooLong();
  Attempt Open();
  Attempt Write(const Event& event);
  void StartOverAfterDamage(const Event& failed);
  void Remember(const Event& event);
  void GiveUp(const std::string& why);

  const std::string path_;
  const Complaint complain_;
  const std::chrono::milliseconds patience_at_end_;

  std::mutex mutex_;
  std::condition_variable queued_;
  std::deque<Event> queue_;
  bool closing_ = false;

  // Used by the writer thread only.
  OwnedDatabase database_;
  std::unique_ptr<HistoryWriter> writer_;
  bool given_up_ = false;
  // The event being written, kept while the history is locked.
  std::optional<Event> pending_;
  // When the run's end was first seen while the history was locked.
  std::optional<std::chrono::steady_clock::time_point> end_seen_locked_;
  // The run's start and choice and the open task's events: written again into a new history when
  // the old one turns out damaged in the middle of the run.
  std::vector<Event> replay_;

  std::thread thread_;  // last: started when everything it uses exists, by the lesson's thread
};

}  // namespace history
