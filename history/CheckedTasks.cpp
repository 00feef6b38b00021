// The checked tasks as a sorted list of ids.
#include "history/CheckedTasks.h"

#include <algorithm>

#include "history/Database.h"

namespace history {

// The index holds task_id in order: the repeats of an id follow one another and are skipped here, so
// a task with a million checks takes one entry.
CheckedTasks::CheckedTasks(Database& database) {
  Statement statement(database, "SELECT task_id FROM checks INDEXED BY checks_by_task ORDER BY task_id");
  while (statement.Step()) {
    const int64_t id = statement.Int(0);
    if (ids_.empty() || ids_.back() != id) ids_.push_back(id);
  }
}

// Steps ahead from the last answer, doubling the stride, and searches the stretch it overshot: a task
// asked right after the one before costs a comparison or two, one out of order a binary search.
bool CheckedTasks::Has(int64_t task_id) {
  size_t low = next_ > 0 && ids_[next_ - 1] >= task_id ? 0 : next_;
  size_t stride = 1;
  while (low + stride < ids_.size() && ids_[low + stride] < task_id) {
    low += stride;
    stride *= 2;
  }
  const auto end = ids_.begin() + static_cast<std::ptrdiff_t>(std::min(low + stride + 1, ids_.size()));
  const auto found = std::lower_bound(ids_.begin() + static_cast<std::ptrdiff_t>(low), end, task_id);
  next_ = static_cast<size_t>(found - ids_.begin());
  return found != ids_.end() && *found == task_id;
}

}  // namespace history
