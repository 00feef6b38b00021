// Where the lesson's next task may come from besides the ladder's draw: what the window asks of
// whoever chooses tasks from the child's answers, and nothing more.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "history/TaskReason.h"

struct ChosenTask {
  int32_t first = 0;
  int32_t second = 0;
  history::TaskReason reason = history::TaskReason::kDrawn;
};

class TaskChooser {
 public:
  virtual ~TaskChooser() = default;
  // A task for `pupil` (the history's name) at `score`, or nullopt for the ladder's own draw. Answers
  // at once: the window is waiting with the child.
  virtual std::optional<ChosenTask> NextTask(std::string_view pupil, int32_t score) = 0;
};

// A chooser that never chooses: every task is the ladder's draw.
TaskChooser& LadderOnly();
