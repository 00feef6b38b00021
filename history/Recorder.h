// What the lesson tells the history, and nothing more: the window knows the history only by this.
#pragma once

#include <cstdint>
#include <string_view>

#include "history/TaskReason.h"

namespace history {

class Recorder {
 public:
  virtual ~Recorder() = default;

  // `pupil` is the stem of the pupil's score file ("AS", "ES"); `score_file_read` is false when the
  // file could not be read, so this run's points will not be written to it.
  virtual void PupilChosen(std::string_view pupil, bool score_file_read) = 0;
  // A new task on the worksheet, given at `score` for `reason`. A task still open is left unsolved.
  virtual void TaskShown(int32_t addend1, int32_t addend2, int32_t score, TaskReason reason) = 0;
  // The enter button: the sum row's boxes as shown (see MistakeKind.h) and the lesson's verdict.
  virtual void Checked(std::string_view boxes, bool right) = 0;
  virtual void HelpShown() = 0;
  // The open task was solved; `point_given` as the chest counts it.
  virtual void TaskSolved(bool point_given) = 0;
};

// A recorder that keeps nothing, for windows made without a history.
Recorder& NoHistory();

}  // namespace history
