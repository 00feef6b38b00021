// Why a task came: drawn by the ladder, or chosen from what the child's answers showed so far.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace history {

// Stored as its number in the tasks table: never renumber, only append.
enum class TaskReason : uint8_t {
  kDrawn = 0,    // the ladder's own draw
  kTelling = 1,  // asked to tell two causes of the same mistakes apart
  kAimed = 2,    // one on which a named cause goes wrong
  kRecheck = 3,  // one that would show again a habit said gone
};

// The word --history and the page's counts use: "drawn", "telling", "aimed", "recheck".
constexpr std::string_view ReasonWord(TaskReason reason) {
  switch (reason) {
    case TaskReason::kDrawn:
      return "drawn";
    case TaskReason::kTelling:
      return "telling";
    case TaskReason::kAimed:
      return "aimed";
    case TaskReason::kRecheck:
      return "recheck";
  }
  return "drawn";
}

// The reason stored as `code`; a number no program wrote counts as drawn.
constexpr TaskReason ReasonFromCode(int64_t code) {
  return code >= 0 && code <= static_cast<int64_t>(TaskReason::kRecheck) ? static_cast<TaskReason>(code)
                                                                         : TaskReason::kDrawn;
}

}  // namespace history
