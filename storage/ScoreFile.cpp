// Loading a pupil's score and saving it back only over what was read.
#include "storage/ScoreFile.h"

#include "storage/ScoreFileReader.h"
#include "storage/ScoreFileWriter.h"
#include "storage/ScoreNumber.h"

namespace storage {

int32_t ScoreFile::Load() {
  may_replace_ = false;  // stays so when the read throws
  const StoredScore stored = ReadScoreFile(path_);
  may_replace_ = stored.found != ScoreFileFound::kUnreadable;
  return stored.score;
}

void ScoreFile::Save(int32_t score) const {
  if (may_replace_) SaveScoreFile(path_, score);
}

void SaveScoreFile(const std::string& path, int32_t score) { WriteScoreFile(path, ScoreText(score)); }

}  // namespace storage
