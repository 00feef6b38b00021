// Loading a pupil's score and saving it back only over what was read, with the points that another
// copy of the program saved meanwhile.
#include "storage/ScoreFile.h"

#include <algorithm>
#include <limits>

#include "storage/IoError.h"
#include "storage/ScoreFileReader.h"
#include "storage/ScoreFileWriter.h"
#include "storage/ScoreNumber.h"

namespace storage {
namespace {

// A score and what was earned on top of it, held to the range of a score.
int32_t Added(int32_t stored, int64_t earned) {
  const int64_t sum = int64_t{stored} + earned;
  return static_cast<int32_t>(std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

}  // namespace

int32_t ScoreFile::Load() {
  state_ = State::kNotRead;  // stays so when the read throws
  const StoredScore stored = ReadScoreFile(path_);
  state_ = stored.found == ScoreFileFound::kUnreadable ? State::kUnreadable : State::kRead;
  score_in_file_ = stored.score;
  return stored.score;
}

void ScoreFile::Save(int32_t score) {
  switch (state_) {
    case State::kRead: {
      const int64_t earned = int64_t{score} - score_in_file_;
      WriteScoreFile(
          path_, [&] { return ScoreText(Added(StoredNow(), earned)); }, while_waiting_);
      score_in_file_ = score;
      return;
    }
    case State::kUnreadable:
      throw IoError(kIoAccessDenied);
    case State::kNotRead:
      return;
  }
}

int32_t ScoreFile::StoredNow() const {
  const StoredScore stored = ReadScoreFile(path_);
  if (stored.found == ScoreFileFound::kUnreadable) throw IoError(kIoAccessDenied);
  return stored.score;
}

}  // namespace storage
