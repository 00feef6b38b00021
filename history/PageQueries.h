// The counts over a pupil's whole history, one statement each pass: tasks per quarter of an hour for
// the parents' page, and each task's time, outcome and whether it was checked.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace history {

class CheckedTasks;
class Database;

inline constexpr int64_t kQuarterHourMs = 15 * 60 * 1000;

struct QuarterCounts {
  int64_t start_ms = 0;  // the quarter's first millisecond (UTC)
  int64_t tasks = 0;
  int64_t checked = 0;  // the tasks checked at least once
  int64_t first_try = 0;
};

struct TaskMark {
  int64_t shown_at = 0;
  bool first_try = false;  // right at the first check
  bool checked = false;
};

// The tasks of `pupil` the lesson can have written (Writable.h), oldest first.
void ForEachTaskMark(Database& database, const std::string& pupil, CheckedTasks& checked,
                     const std::function<void(const TaskMark&)>& visit);

// The quarters with at least one task of `pupil`, oldest first; fine enough to be folded into local
// days in any time zone (every UTC offset is whole quarters).
std::vector<QuarterCounts> TasksPerQuarterHour(Database& database, const std::string& pupil,
                                               CheckedTasks& checked);

}  // namespace history
