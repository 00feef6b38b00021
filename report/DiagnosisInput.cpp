// Two windows asked the way Diagnose() takes them: by weeks, or by count when the weeks hold too few
// tasks. The weeks come from the tasks already read; a count goes to the history.
#include "report/DiagnosisInput.h"

#include <cstddef>
#include <iterator>
#include <limits>
#include <utility>

namespace report {
namespace {

constexpr int64_t kWindowMs = kRecentDays * 24 * 3600 * 1000;

}  // namespace

std::vector<history::TaskRecord> DiagnosisTasks(history::TaskReader& read, const std::string& pupil,
                                                int64_t now_ms,
                                                std::vector<history::TaskRecord> lately) {
  constexpr auto kAtLeast = static_cast<ptrdiff_t>(kRecentTasksAtLeast);
  // The recent window: the weeks before now, which `lately` ends with.
  std::vector<history::TaskRecord> tasks = std::move(lately);
  ptrdiff_t recent = history::ShownFrom(tasks, now_ms - kWindowMs) - tasks.cbegin();
  const bool by_weeks = std::ssize(tasks) - recent >= kAtLeast;
  if (!by_weeks) {
    tasks.clear();
    read.Last(pupil, kAtLeast, history::AppendTo(tasks));
    recent = 0;
  }
  if (tasks.empty()) return tasks;
  const ptrdiff_t recent_count = std::ssize(tasks) - recent;
  const int64_t recent_start = tasks[recent].shown_at;

  // The earlier window: the weeks before the recent window's first task; still in `tasks` when that
  // window was taken by weeks.
  std::vector<history::TaskRecord> earlier_read;
  if (!by_weeks)
    read.Between(pupil, recent_start - kWindowMs, recent_start, history::AppendTo(earlier_read));
  const ptrdiff_t earlier_count =
      by_weeks ? recent - (history::ShownFrom(tasks, recent_start - kWindowMs) - tasks.cbegin())
               : std::ssize(earlier_read);
  if (earlier_count < kAtLeast) {
    tasks.clear();
    read.Last(pupil, recent_count + kAtLeast, history::AppendTo(tasks));
    return tasks;
  }
  if (by_weeks) {
    tasks.erase(tasks.begin(), tasks.begin() + (recent - earlier_count));
    return tasks;
  }
  earlier_read.insert(earlier_read.end(), std::make_move_iterator(tasks.begin() + recent),
                      std::make_move_iterator(tasks.end()));
  return earlier_read;
}

std::vector<history::TaskRecord> DiagnosisTasks(history::HistoryReader& reader, const std::string& pupil,
                                                int64_t now_ms) {
  std::vector<history::TaskRecord> lately;
  reader.Tasks().Between(pupil, now_ms - kDiagnosisLookBackMs, std::numeric_limits<int64_t>::max(),
                         history::AppendTo(lately));
  return DiagnosisTasks(reader.Tasks(), pupil, now_ms, std::move(lately));
}

}  // namespace report
