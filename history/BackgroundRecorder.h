// The history of one run, written on a thread of its own: the lesson's thread only queues each event,
// and opening the file never delays the first frame, as the thread starts only once the window is
// shown. Whatever goes wrong is one line on stderr and the lesson goes on without a history.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "history/Events.h"
#include "history/Recorder.h"

namespace history {

class Database;
class HistoryWriter;

class BackgroundRecorder : public Recorder {
 public:
  // Told each line of trouble (the program prints it on stderr).
  using Complaint = std::function<void(const std::string& line)>;

  // The run starts now; its events queue until Start.
  BackgroundRecorder(std::string path, std::string version, Complaint complain);
  // Records the run's end and waits until everything queued is written (starting the writer thread
  // if no one did).
  ~BackgroundRecorder() override;

  // Starts the writer thread, which opens the file at `path` and writes what is queued and what
  // follows. Once is enough; again does nothing.
  void Start();

  void PupilChosen(std::string_view pupil, bool score_file_read) override;
  void TaskShown(int32_t addend1, int32_t addend2, int32_t score) override;
  void Checked(std::string_view boxes, bool right) override;
  void HelpShown() override;
  void TaskSolved(bool point_given) override;

 private:
  void Push(Event event);
  void Serve();
  bool Open();
  void Write(const Event& event);
  void StartOverAfterDamage(const Event& failed);
  void Remember(const Event& event);
  void GiveUp(const std::string& why);

  const std::string path_;
  const Complaint complain_;

  std::mutex mutex_;
  std::condition_variable queued_;
  std::deque<Event> queue_;
  bool closing_ = false;

  // Used by the writer thread only.
  std::unique_ptr<Database> database_;
  std::unique_ptr<HistoryWriter> writer_;
  bool given_up_ = false;
  // The run's start and choice and the open task's events: written again into a new history when
  // the old one turns out damaged in the middle of the run.
  std::vector<Event> replay_;

  std::thread thread_;  // last: started when everything it uses exists, by the lesson's thread
};

}  // namespace history
