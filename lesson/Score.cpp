// The chosen pupil's score: read from its file in the working directory when the pupil is chosen,
// written back by the exit button.
#include "lesson/Pupils.h"
#include "lesson/USum.h"
#include "storage/IoError.h"

// A file that cannot be opened gives 0; a failed read throws before Score is written, so Score keeps
// what it held (0, as a pupil is chosen once per run).
bool TFSum::LoadScore() {
  const pupils::Pupil* pupil = pupils::PupilNumbered(lesson_.Pupil);
  if (!pupil) return false;
  // A save that waits for another copy's keeps answering the desktop, as the drum's wait does.
  score_file_.emplace(pupils::ScoreFileOf(pupil->code),
                      [this] { services_.application.GetPlatform().AnswerWindowSystem(); });
  lesson_.Score = score_file_->Load();
  return score_file_->WasRead();
}

// A file the run could not read is left as it was: the points of this run are not worth a score
// that may be stored there. The save then fails, so the exit does not end as if it had saved. The
// failure is also kept, for a close that comes while the error box is open or has none to show.
void TFSum::SaveScore() {
  const pupils::Pupil* pupil = pupils::PupilNumbered(lesson_.Pupil);
  if (!pupil || !score_file_) return;
  try {
    score_file_->Save(lesson_.Score);
    unsaved_score_.reset();
  } catch (const storage::IoError& error) {
    // With no point earned since the file last took one in, the file holds all there is (a file
    // kept unread, one that is not there yet): the failure loses nothing.
    unsaved_score_.reset();
    if (score_file_->PointsNotTakenIn(lesson_.Score) > 0) {
      unsaved_score_ = UnsavedScore{pupil->code,  lesson_.Score,       pupils::ScoreFileOf(pupil->code),
                                    error.Code(), error.SystemError(), error.what()};
    }
    throw;
  }
}
