// The writer thread: open, then one transaction per queued event until the run ends; an event the
// history was locked for is tried again.
#include "history/BackgroundRecorder.h"

#include <thread>
#include <utility>

#include "history/Database.h"
#include "history/HistoryFile.h"
#include "history/HistoryWriter.h"

namespace history {
namespace {

// Between two tries at a locked history; each try itself waits up to the busy timeout.
constexpr std::chrono::milliseconds kPauseWhileLocked{100};

}  // namespace

BackgroundRecorder::BackgroundRecorder(std::string path, std::string version, Complaint complain,
                                       std::chrono::milliseconds patience_at_end)
    : path_(std::move(path)), complain_(std::move(complain)), patience_at_end_(patience_at_end) {
  queue_.push_back(RunStarted{NowMs(), std::move(version)});
}

BackgroundRecorder::~BackgroundRecorder() {
  Start();
  {
    std::lock_guard lock(mutex_);
    queue_.push_back(RunEnded{NowMs()});
    closing_ = true;
  }
  queued_.notify_one();
  thread_.join();
}

void BackgroundRecorder::Start() {
  if (!thread_.joinable()) thread_ = std::thread([this] { Serve(); });
}

void BackgroundRecorder::PupilChosen(std::string_view pupil, bool score_file_read) {
  Push(history::PupilChosen{NowMs(), std::string(pupil), score_file_read});
}

void BackgroundRecorder::TaskShown(int32_t addend1, int32_t addend2, int32_t score, TaskReason reason) {
  Push(history::TaskShown{NowMs(), addend1, addend2, score, reason});
}

void BackgroundRecorder::Checked(std::string_view boxes, bool right) {
  Push(history::Checked{NowMs(), std::string(boxes), right});
}

void BackgroundRecorder::HelpShown() { Push(history::HelpShown{NowMs()}); }

void BackgroundRecorder::TaskSolved(bool point_given) {
  Push(history::TaskSolved{NowMs(), point_given});
}

void BackgroundRecorder::ScoreNotSaved(int32_t score, int error_code, int system_error,
                                       std::string_view reason) {
  Push(history::ScoreNotSaved{NowMs(), score, error_code, system_error, std::string(reason)});
}

void BackgroundRecorder::Push(Event event) {
  {
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(event));
  }
  queued_.notify_one();
}

void BackgroundRecorder::Serve() {
  while (TakeNext()) {
    if (!given_up_ && !database_ && Open() == Attempt::kLocked) {
      WaitBeforeTryingAgain();
      continue;
    }
    if (!given_up_ && Write(*pending_) == Attempt::kLocked) {
      WaitBeforeTryingAgain();
      continue;
    }
    pending_.reset();
  }
  writer_.reset();
  database_.reset();
}

// The event still pending, or the next one queued; false once the run has ended and all is done.
bool BackgroundRecorder::TakeNext() {
  if (pending_) return true;
  std::unique_lock lock(mutex_);
  queued_.wait(lock, [this] { return !queue_.empty() || closing_; });
  if (queue_.empty()) return false;
  pending_ = std::move(queue_.front());
  queue_.pop_front();
  return true;
}

// Another program holds the history for a while (a copy of this one, a backup, a parent's tool): the
// events wait in order and nothing is lost once it lets go. Only the run's end waits no longer than
// its patience, so that the program can still close.
void BackgroundRecorder::WaitBeforeTryingAgain() {
  std::this_thread::sleep_for(kPauseWhileLocked);
  {
    std::lock_guard lock(mutex_);
    if (!closing_) return;
  }
  const auto now = std::chrono::steady_clock::now();
  if (!end_seen_locked_) end_seen_locked_ = now;
  if (now - *end_seen_locked_ >= patience_at_end_) GiveUpWhenLockedTooLong();
}

void BackgroundRecorder::GiveUpWhenLockedTooLong() {
  GiveUp(path_ + " was still locked by another program when the run ended");
  pending_.reset();
}

BackgroundRecorder::Attempt BackgroundRecorder::Open() {
  try {
    OpenedForRecording opened = OpenForRecording(path_);
    database_ = std::move(opened.database);
    writer_ = std::make_unique<HistoryWriter>(*database_);
    if (!opened.companions_set_aside.empty()) complain_(opened.companions_set_aside);
    if (!opened.set_aside.empty()) {
      complain_(path_ + " was damaged: it is kept as " + opened.set_aside +
                " and a new history is started");
    }
    return Attempt::kDone;
  } catch (const HistoryUnavailable& error) {
    writer_.reset();
    database_.reset();
    if (error.Reason() == Unavailability::kLocked) return Attempt::kLocked;
    complain_(std::string(error.what()) + "; this run is not recorded");
  } catch (const DatabaseError& error) {
    writer_.reset();
    database_.reset();
    if (error.MeansLocked()) return Attempt::kLocked;
    complain_(path_ + ": " + error.what() + "; this run is not recorded");
  } catch (const std::exception& error) {
    complain_(std::string(error.what()) + "; this run is not recorded");
  }
  writer_.reset();
  database_.reset();
  given_up_ = true;
  return Attempt::kDone;
}

BackgroundRecorder::Attempt BackgroundRecorder::Write(const Event& event) {
  try {
    writer_->Write(event);
    Remember(event);
  } catch (const DatabaseError& error) {
    if (error.MeansLocked()) return Attempt::kLocked;
    if (error.MeansDamaged()) {
      StartOverAfterDamage(event);
    } else {
      GiveUp(path_ + ": " + error.what());
    }
  } catch (const std::exception& error) {
    // Nothing may leave the writer's thread: the program would end with it.
    GiveUp(path_ + ": " + error.what());
  }
  return Attempt::kDone;
}

void BackgroundRecorder::Remember(const Event& event) {
  const bool starts_task = std::holds_alternative<history::TaskShown>(event);
  const bool ends_task = std::holds_alternative<history::TaskSolved>(event);
  if (starts_task || ends_task) {
    std::erase_if(replay_, [](const Event& kept) {
      return !std::holds_alternative<RunStarted>(kept) &&
             !std::holds_alternative<history::PupilChosen>(kept);
    });
  }
  if (!ends_task && !std::holds_alternative<RunEnded>(event)) replay_.push_back(event);
}

// The damaged file is set aside whole; this run's events so far that still matter go into the new one.
void BackgroundRecorder::StartOverAfterDamage(const Event& failed) {
  writer_.reset();
  database_.reset();
  try {
    const std::string aside = SetAside(path_);
    if (Open() == Attempt::kLocked) {
      GiveUp(path_ + " was locked by another program while a new history was started");
      return;
    }
    if (given_up_) return;
    complain_(path_ + " was found damaged: it is kept as " + aside + " and a new history is started");
    for (const Event& event : replay_) writer_->Write(event);
    writer_->Write(failed);
    Remember(failed);
  } catch (const std::exception& error) {
    GiveUp(error.what());
  }
}

void BackgroundRecorder::GiveUp(const std::string& why) {
  complain_(why + "; the rest of this run is not recorded");
  given_up_ = true;
  writer_.reset();
  database_.reset();
}

}  // namespace history
