// The chosen pupil's score: read from its file in the working directory when the pupil is chosen,
// written back by the exit button.
#include <cstdint>

#include "app/USum.h"
#include "storage/ScoreFile.h"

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
void TFSum::LoadScore() {
  if (const char* file = ScoreFileOf(lesson_.Pupil)) lesson_.Score = LoadScoreFile(file);
}

void TFSum::SaveScore() {
  if (const char* file = ScoreFileOf(lesson_.Pupil)) SaveScoreFile(file, lesson_.Score);
}
