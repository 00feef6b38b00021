// Two windows asked of the history the way Diagnose() takes them: by weeks, or by count when the
// weeks hold too few tasks.
#include "report/DiagnosisInput.h"

#include <limits>

#include "report/Diagnosis.h"

namespace report {
namespace {

constexpr int64_t kWindowMs = kRecentDays * 24 * 3600 * 1000;

}  // namespace

std::vector<history::TaskRecord> DiagnosisTasks(history::HistoryReader& reader, const std::string& pupil,
                                                int64_t now_ms) {
  history::TaskReader& read = reader.Tasks();
  std::vector<history::TaskRecord> recent;
  read.Between(pupil, now_ms - kWindowMs, std::numeric_limits<int64_t>::max(),
               history::AppendTo(recent));
  if (recent.size() < static_cast<size_t>(kRecentTasksAtLeast)) {
    recent.clear();
    read.Last(pupil, kRecentTasksAtLeast, history::AppendTo(recent));
  }
  if (recent.empty()) return recent;
  const int64_t recent_start = recent.front().shown_at;
  std::vector<history::TaskRecord> tasks;
  read.Between(pupil, recent_start - kWindowMs, recent_start, history::AppendTo(tasks));
  if (tasks.size() < static_cast<size_t>(kRecentTasksAtLeast)) {
    tasks.clear();
    read.Last(pupil, static_cast<int64_t>(recent.size()) + kRecentTasksAtLeast,
              history::AppendTo(tasks));
    return tasks;
  }
  tasks.insert(tasks.end(), std::make_move_iterator(recent.begin()),
               std::make_move_iterator(recent.end()));
  return tasks;
}

}  // namespace report
