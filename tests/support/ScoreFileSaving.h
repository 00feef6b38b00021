// Writing a given score into a score file outright, as a test sets one up or races a save with it.
#pragma once

#include <cstdint>
#include <string>

#include "storage/ScoreFileWriter.h"
#include "storage/ScoreNumber.h"

namespace storage_test {

// Replaces the content of the file at `path` by the written form of `score` (see WriteScoreFile). A
// failure throws IoError and leaves the old score in the file; a file or folder that may not be
// written gives "File access denied" (5).
inline void SaveScoreFile(const std::string& path, int32_t score) {
  storage::WriteScoreFile(path, storage::ScoreText(score));
}

}  // namespace storage_test
