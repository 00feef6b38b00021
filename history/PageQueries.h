// The read queries of the parents' page, each one statement: tasks per quarter of an hour over the
// whole history, and the recent tasks with their checks and help.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "history/HistoryReader.h"

namespace history {

class Database;

inline constexpr int64_t kQuarterHourMs = 15 * 60 * 1000;

struct QuarterCounts {
  int64_t start_ms = 0;  // the quarter's first millisecond (UTC)
  int64_t tasks = 0;
  int64_t first_try = 0;
};

// The quarters with at least one task of `pupil`, oldest first; fine enough to be folded into local
// days in any time zone (every UTC offset is whole quarters).
std::vector<QuarterCounts> TasksPerQuarterHour(Database& database, const std::string& pupil);

// The pupil's tasks shown in [from, to), oldest first, with their checks and help, in one statement.
std::vector<TaskRecord> TasksWithChecksBetween(Database& database, const std::string& pupil,
                                               int64_t from, int64_t to);

}  // namespace history
