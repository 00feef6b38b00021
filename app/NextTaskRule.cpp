// The next task's choice, step by step in the order of its rule.
#include "app/NextTaskRule.h"

#include <algorithm>
#include <iterator>
#include <set>

#include "history/LocalCalendar.h"
#include "history/TaskReader.h"
#include "lesson/LadderDraw.h"

namespace {

using history::TaskReason;
using history::TaskRecord;

bool Asked(const std::vector<TaskRecord>& given, int32_t first, int32_t second) {
  return std::any_of(given.begin(), given.end(), [&](const TaskRecord& task) {
    return task.reason == TaskReason::kTelling && task.addend1 == first && task.addend2 == second;
  });
}

std::optional<ChosenTask> NextTelling(const ChoicePlan& plan, const std::vector<TaskRecord>& given,
                                      int32_t score) {
  for (const auto& [first, second] : plan.telling) {
    if (ladder::FitsLadder(first, second, score) && !Asked(given, first, second)) {
      return ChosenTask{first, second, TaskReason::kTelling};
    }
  }
  return std::nullopt;
}

// A ladder draw at `score` on which `test` holds; none when the rung has hardly any.
std::optional<ChosenTask> DrawWhere(const diagnosis::TaskTest& test, TaskReason reason, int32_t score,
                                    std::mt19937& random) {
  auto next = [&random](int range) { return std::uniform_int_distribution<int>(0, range - 1)(random); };
  for (int draw = 0; draw < kDrawsTried; ++draw) {
    const auto [first, second] = ladder::DrawTask(score, next);
    if (test(first, second)) return ChosenTask{first, second, reason};
  }
  return std::nullopt;
}

// Due when a later day of kRecheckAfterDays has come since the habit last showed, and today has not
// had its few re-checks of it yet.
bool RecheckDue(const GoneHabit& gone, const std::vector<TaskRecord>& given, int64_t now_ms) {
  const int64_t showed_day = history::LocalDay(gone.last_seen_at);
  const int64_t today = history::LocalDay(now_ms);
  std::set<int64_t> days_rechecked;
  int today_rechecks = 0;
  for (auto task = history::ShownFrom(given, gone.last_seen_at); task != given.end(); ++task) {
    if (task->reason != TaskReason::kRecheck || !gone.shows(task->addend1, task->addend2)) continue;
    const int64_t day = history::LocalDay(task->shown_at);
    days_rechecked.insert(day);
    today_rechecks += day == today;
  }
  if (days_rechecked.contains(today)) return today_rechecks < kRechecksADay;
  if (days_rechecked.size() >= std::size(kRecheckAfterDays)) return false;
  return today - showed_day >= kRecheckAfterDays[days_rechecked.size()];
}

int64_t CountOf(const std::vector<TaskRecord>& given, TaskReason reason) {
  return std::count_if(given.begin(), given.end(),
                       [reason](const TaskRecord& task) { return task.reason == reason; });
}

}  // namespace

std::optional<ChosenTask> ChooseNextTask(const ChoicePlan& plan, const std::vector<TaskRecord>& given,
                                         int32_t score, int64_t now_ms, std::mt19937& random) {
  if (std::optional<ChosenTask> telling = NextTelling(plan, given, score)) return telling;
  // Every second task only: the ladder's own draws in between keep every kind of task coming.
  if (!given.empty() &&
      (given.back().reason == TaskReason::kAimed || given.back().reason == TaskReason::kRecheck)) {
    return std::nullopt;
  }
  for (const GoneHabit& gone : plan.gone) {
    if (!RecheckDue(gone, given, now_ms)) continue;
    if (std::optional<ChosenTask> task = DrawWhere(gone.shows, TaskReason::kRecheck, score, random)) {
      return task;
    }
  }
  if (plan.aimed.empty()) return std::nullopt;
  // The named causes take their turns.
  const diagnosis::TaskTest& aimed = plan.aimed[CountOf(given, TaskReason::kAimed) % plan.aimed.size()];
  return DrawWhere(aimed, TaskReason::kAimed, score, random);
}
