// Which tasks the diagnosis reads, and what of each.
#include "diagnosis/Answers.h"

#include <algorithm>

#include "diagnosis/Digits.h"
#include "diagnosis/Forms.h"

namespace diagnosis {
namespace {

// A help in the same millisecond as the check counts as before it.
bool HelpedBefore(const history::TaskRecord& task, int64_t at) {
  return std::any_of(task.helps.begin(), task.helps.end(), [at](int64_t help) { return help <= at; });
}

}  // namespace

// Expects `tasks` in order of `shown_at`, as the walk back stops at the first one too old. With
// `end` at 500 and 40 tasks in the window, begin becomes 440; with `end` at 50 it becomes 0.
std::pair<size_t, size_t> RecentRange(const std::vector<history::TaskRecord>& tasks, size_t end,
                                      int64_t until_ms) {
  size_t begin = end;
  while (begin > 0 && tasks[begin - 1].shown_at >= until_ms - kRecentWindowMs) --begin;
  if (end - begin < static_cast<size_t>(kRecentTasksAtLeast)) {
    begin = end > static_cast<size_t>(kRecentTasksAtLeast) ? end - kRecentTasksAtLeast : 0;
  }
  return {begin, end};
}

std::vector<Answer> FirstAnswers(const std::vector<history::TaskRecord>& tasks,
                                 std::pair<size_t, size_t> range) {
  std::vector<Answer> answers;
  for (size_t index = range.first; index < range.second; ++index) {
    const history::TaskRecord& task = tasks[index];
    if (task.checks.empty() || HelpedBefore(task, task.checks.front().at)) continue;
    const std::string& boxes = task.checks.front().boxes;
    // Each answer points into `tasks`, which must outlive the result unchanged. Boxes without a
    // number give -1, which never equals the right sum, so they count as wrong.
    answers.push_back({&task, task.addend1, task.addend2, WrittenNumber(boxes),
                       AsBoxesShow(forms::RightSum(task.addend1, task.addend2)),
                       ShownNumber(boxes) >= 0});
  }
  return answers;
}

}  // namespace diagnosis
