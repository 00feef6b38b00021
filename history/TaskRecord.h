// What a report reads of one task: its own columns, its checks as the boxes showed them, and its help.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "history/MistakeKind.h"
#include "history/Outcome.h"
#include "history/TaskReason.h"

namespace history {

struct CheckRecord {
  int64_t at = 0;
  std::string boxes;  // as MistakeKind.h describes
  bool right = false;
  ColumnKinds kinds{};  // judged from the boxes when read; all right for a right check
};

struct TaskRecord {
  int64_t id = 0;
  std::string pupil;
  int64_t shown_at = 0;
  int32_t addend1 = 0;
  int32_t addend2 = 0;
  int32_t score = 0;
  std::optional<int64_t> ended_at;
  Outcome outcome = Outcome::kLeft;
  bool point_given = false;
  TaskReason reason = TaskReason::kDrawn;
  std::vector<CheckRecord> checks;
  std::vector<int64_t> helps;
  // Rows of the task not read: values the lesson cannot write, or more than it ever writes (Writable.h).
  int64_t checks_left_out = 0;
  int64_t helps_left_out = 0;
};

}  // namespace history
