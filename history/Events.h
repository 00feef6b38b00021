// The recorded events as values, each with its time in milliseconds since 1970-01-01 UTC.
#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "history/TaskReason.h"

namespace history {

struct RunStarted {
  int64_t at;
  std::string version;
};
struct PupilChosen {
  int64_t at;
  std::string pupil;
  bool score_file_read;
};
struct TaskShown {
  int64_t at;
  int32_t addend1;
  int32_t addend2;
  int32_t score;
  TaskReason reason;
};
struct Checked {
  int64_t at;
  std::string boxes;
  bool right;
};
struct HelpShown {
  int64_t at;
};
struct TaskSolved {
  int64_t at;
  bool point_given;
};
// The run ends with the pupil's score not in its file: the IoError's code, the errno value behind it
// (or 0) and its message.
struct ScoreNotSaved {
  int64_t at;
  int32_t score;
  int error_code;
  int system_error;
  std::string reason;
};
struct RunEnded {
  int64_t at;
};

using Event = std::variant<RunStarted, PupilChosen, TaskShown, Checked, HelpShown, TaskSolved,
                           ScoreNotSaved, RunEnded>;

// Now, in the events' unit.
int64_t NowMs();

}  // namespace history
