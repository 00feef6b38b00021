// The line that tells the end of a run its score was lost, in the pupils' own English words.
#include "lesson/UnsavedScore.h"

#include "lesson/Pupils.h"

std::string UnsavedScoreLine(const UnsavedScore& unsaved) {
  const pupils::Pupil* pupil = pupils::PupilCoded(unsaved.pupil);
  const std::string who = pupil ? "the " + std::string(pupil->english) : std::string(unsaved.pupil);
  return who + "'s score " + std::to_string(unsaved.score) + " was not saved to " + unsaved.file + ": " +
         unsaved.reason + ".";
}
