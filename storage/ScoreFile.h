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

  // Writes `score` into the file (see SaveScoreFile) when the last Load found
  // a score or no file at all. After any other Load, or none, the file is left
  // exactly as it is: it may hold a score this run never saw.
  void Save(int32_t score) const;

 private:
  std::string path_;
  bool may_replace_ = false;
};

// Replaces the content of the file at `path` by the written form of `score`
// (see WriteScoreFile). A failure throws IoError and leaves the old score in the
// file; a file or folder that may not be written gives "File access denied"
// (5).
void SaveScoreFile(const std::string& path, int32_t score);

}  // namespace storage
