// A pupil's score file as one run knows it: read once, and written back only
// when what it held is known.
#pragma once

#include <cstdint>
#include <string>

#include "storage/FileDescriptor.h"

namespace storage {

class ScoreFile {
 public:
  // A save that waits for another one's lock calls `while_waiting` meanwhile.
  explicit ScoreFile(std::string path, WhileWaiting while_waiting = {})
      : path_(std::move(path)), while_waiting_(std::move(while_waiting)) {}

  // The stored score, or 0 (see ReadScoreFile). Throws IoError when the
  // number is invalid or reading fails.
  int32_t Load();

  // Whether the last Load found a score or no file at all: only then will Save
  // write this run's points.
  bool WasRead() const { return state_ == State::kRead; }

  // Saves `score`, the run's score that began at what Load gave, when the last
  // Load found a score or no file at all. What the run earned since its Load
  // or last Save is added to what the file holds at the moment of the save, so
  // that another copy of the program that saved the same pupil meanwhile loses
  // no point; a file left as this run read or saved it simply gets `score`.
  // A file that no longer holds a number is kept and the save fails (106).
  //
  // A file that the last Load could not open is left as it is and the save
  // fails with "File access denied" (5), so that no one is told it was saved:
  // it may hold a score this run never saw. After a Load that failed, or none,
  // nothing is written and nothing is said.
  void Save(int32_t score);

  // The points of the run's `score` that the file has not taken in: what a save that fails loses.
  int64_t PointsNotTakenIn(int32_t score) const { return int64_t{score} - score_in_file_; }

 private:
  enum class State { kNotRead, kRead, kUnreadable };

  // What the file holds now, for a save: 0 when it is gone.
  int32_t StoredNow() const;

  std::string path_;
  WhileWaiting while_waiting_;
  State state_ = State::kNotRead;
  // The run's score that the file took in at the last Load or Save.
  int32_t score_in_file_ = 0;
};

}  // namespace storage
