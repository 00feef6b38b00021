// A pupil's score file as one run knows it: read once, and written back only
// when what it held is known.
#pragma once

#include <cstdint>
#include <string>

namespace storage {

class ScoreFile {
 public:
  explicit ScoreFile(std::string path) : path_(std::move(path)) {}

  // The stored score, or 0 (see ReadScoreFile). Throws IoError when the
  // number is invalid or reading fails.
  int32_t Load();

  // Whether the last Load found a score or no file at all: only then will Save
  // write this run's points.
  bool WasRead() const { return state_ == State::kRead; }

  // Writes `score` into the file (see SaveScoreFile) when the last Load found
  // a score or no file at all. A file that the last Load could not open is
  // left as it is and the save fails with "File access denied" (5), so that no
  // one is told it was saved: it may hold a score this run never saw. After a
  // Load that failed, or none, nothing is written and nothing is said.
  void Save(int32_t score) const;

 private:
  enum class State { kNotRead, kRead, kUnreadable };

  std::string path_;
  State state_ = State::kNotRead;
};

// Replaces the content of the file at `path` by the written form of `score`
// (see WriteScoreFile). A failure throws IoError and leaves the old score in the
// file; a file or folder that may not be written gives "File access denied"
// (5).
void SaveScoreFile(const std::string& path, int32_t score);

}  // namespace storage
