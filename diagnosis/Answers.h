// The first answers the diagnosis weighs, and the stretch of work it reads them from.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "history/TaskRecord.h"

namespace diagnosis {

// Recent work: the tasks of the last eight weeks, or the last 60 when those weeks hold fewer; the
// work before it is taken the same way, seen from its first task.
inline constexpr int64_t kRecentDays = 56;
inline constexpr int64_t kRecentWindowMs = kRecentDays * 24 * 3600 * 1000;
inline constexpr int kRecentTasksAtLeast = 60;

// A task's first check as the boxes showed it. Only a first answer tells how the child adds: the
// later ones follow the error sound, and one typed after help was shown copies the sum.
struct Answer {
  const history::TaskRecord* task = nullptr;
  int32_t first = 0;
  int32_t second = 0;
  int32_t shown = -1;   // WrittenNumber of the boxes: -1 when they show no number
  int32_t right = 0;    // the right sum as the boxes show it
  bool gapless = true;  // no blank box right of the first digit: every place was written
  bool wrong() const { return shown != right; }
};

// The tasks before `end` that are recent as seen from `until_ms`, as [begin, end).
std::pair<size_t, size_t> RecentRange(const std::vector<history::TaskRecord>& tasks, size_t end,
                                      int64_t until_ms);

// The first answers of [begin, end) that count: the task was checked, and no help came before its
// first check.
std::vector<Answer> FirstAnswers(const std::vector<history::TaskRecord>& tasks,
                                 std::pair<size_t, size_t> range);

}  // namespace diagnosis
