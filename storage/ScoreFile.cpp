// Loading a pupil's score and saving it back only over what was read.
#include "storage/ScoreFile.h"

#include "storage/IoError.h"
#include "storage/ScoreFileReader.h"
#include "storage/ScoreFileWriter.h"
#include "storage/ScoreNumber.h"

namespace storage {

int32_t ScoreFile::Load() {
  state_ = State::kNotRead;  // stays so when the read throws
  const StoredScore stored = ReadScoreFile(path_);
  state_ = stored.found == ScoreFileFound::kUnreadable ? State::kUnreadable : State::kRead;
  return stored.score;
}

void ScoreFile::Save(int32_t score) const {
  switch (state_) {
    case State::kRead:
      SaveScoreFile(path_, score);
      return;
    case State::kUnreadable:
      throw IoError(kIoAccessDenied);
    case State::kNotRead:
      return;
  }
}

void SaveScoreFile(const std::string& path, int32_t score) { WriteScoreFile(path, ScoreText(score)); }

}  // namespace storage
