// Two windows asked the way Diagnose() takes them: by weeks, or by count when the weeks hold too few
// tasks. The weeks come from the tasks already read; a count goes to the history.
#include "report/figures/DiagnosisInput.h"

#include <cstddef>
#include <iterator>
#include <limits>
#include <utility>

#include "history/LocalCalendar.h"

namespace report {
namespace {

constexpr auto kAtLeast = static_cast<ptrdiff_t>(diagnosis::kRecentTasksAtLeast);
using diagnosis::kRecentWindowMs;

std::vector<history::TaskRecord> Latest(history::TaskReader& read, const std::string& pupil,
                                        int64_t count) {
  std::vector<history::TaskRecord> tasks;
  read.Last(pupil, count, history::AppendTo(tasks));
  return tasks;
}

}  // namespace

int64_t DiagnosisMomentMs(int64_t today) { return history::LocalMidnightMs(today + 1); }

std::vector<history::TaskRecord> DiagnosisTasks(history::TaskReader& read, const std::string& pupil,
                                                int64_t now_ms,
                                                std::vector<history::TaskRecord> lately) {
  // By weeks: both windows lie in `lately`, and the tasks asked for are its tail.
  const auto recent = history::ShownFrom(lately, now_ms - kRecentWindowMs);
  const ptrdiff_t recent_count = lately.cend() - recent;
  if (recent_count >= kAtLeast) {
    const auto earlier = history::ShownFrom(lately, recent->shown_at - kRecentWindowMs);
    if (recent - earlier < kAtLeast) return Latest(read, pupil, recent_count + kAtLeast);
    lately.erase(lately.cbegin(), earlier);
    return lately;
  }
  // By count: the latest tasks, and the weeks before the first of them, which reach past `lately`.
  std::vector<history::TaskRecord> latest = Latest(read, pupil, kAtLeast);
  if (latest.empty()) return latest;
  const int64_t latest_start = latest.front().shown_at;
  std::vector<history::TaskRecord> tasks;
  read.Between(pupil, latest_start - kRecentWindowMs, latest_start, history::AppendTo(tasks));
  if (std::ssize(tasks) < kAtLeast) return Latest(read, pupil, std::ssize(latest) + kAtLeast);
  tasks.insert(tasks.end(), std::make_move_iterator(latest.begin()),
               std::make_move_iterator(latest.end()));
  return tasks;
}

std::vector<history::TaskRecord> DiagnosisTasks(history::HistoryReader& reader, const std::string& pupil,
                                                int64_t now_ms) {
  std::vector<history::TaskRecord> lately;
  reader.Tasks().Between(pupil, now_ms - kDiagnosisLookBackMs, std::numeric_limits<int64_t>::max(),
                         history::AppendTo(lately));
  return DiagnosisTasks(reader.Tasks(), pupil, now_ms, std::move(lately));
}

}  // namespace report
