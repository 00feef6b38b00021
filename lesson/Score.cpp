// The chosen pupil's score: read from its file in the working directory when the pupil is chosen,
// written back by the exit button.
#include <cstdint>

#include "lesson/USum.h"

namespace {

// The score file of a pupil, or nullptr while no pupil has been chosen.
const char* ScoreFileOf(uint8_t pupil) {
  switch (pupil) {
    case 1:
      return "AS.txt";
    case 2:
      return "ES.txt";
    default:
      return nullptr;
  }
}

}  // namespace

// A file that cannot be opened gives 0; a failed read throws before Score is written, so Score keeps
// what it held (0, as a pupil is chosen once per run).
bool TFSum::LoadScore() {
  const char* file = ScoreFileOf(lesson_.Pupil);
  if (!file) return false;
  // A save that waits for another copy's keeps answering the desktop, as the drum's wait does.
  score_file_.emplace(file, [this] { services_.application.GetPlatform().AnswerWindowSystem(); });
  lesson_.Score = score_file_->Load();
  return score_file_->WasRead();
}

// A file the run could not read is left as it was: the points of this run are not worth a score
// that may be stored there. The save then fails, so the exit does not end as if it had saved.
void TFSum::SaveScore() {
  if (ScoreFileOf(lesson_.Pupil) && score_file_) score_file_->Save(lesson_.Score);
}
