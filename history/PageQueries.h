// The parents' page's count over the whole history, one statement: tasks per quarter of an hour.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace history {

class Database;

inline constexpr int64_t kQuarterHourMs = 15 * 60 * 1000;

struct QuarterCounts {
  int64_t start_ms = 0;  // the quarter's first millisecond (UTC)
  int64_t tasks = 0;
  int64_t checked = 0;  // the tasks checked at least once
  int64_t first_try = 0;
};

// The quarters with at least one task of `pupil`, oldest first; fine enough to be folded into local
// days in any time zone (every UTC offset is whole quarters).
std::vector<QuarterCounts> TasksPerQuarterHour(Database& database, const std::string& pupil);

}  // namespace history
