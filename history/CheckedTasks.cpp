// The checked tasks as a sorted list of ids.
#include "history/CheckedTasks.h"

#include <algorithm>
#include <limits>

#include "history/Database.h"
#include "history/Writable.h"

namespace history {

// The index holds task_id in order, so the repeats of an id follow one another. A task with more
// checks than the lesson writes is left by a seek past its id: a million checks of one task cost as
// much as a thousand. Only whole numbers can be a task's id; anything else another hand put there is
// passed over.
CheckedTasks::CheckedTasks(Database& database) {
  Statement from(
      database,
      "SELECT task_id FROM checks INDEXED BY checks_by_task WHERE task_id >= ?1 ORDER BY task_id");
  from.Bind(1, std::numeric_limits<int64_t>::min());
  int repeats = 0;
  while (from.Step()) {
    if (!from.IsInteger(0)) continue;
    const int64_t id = from.Int(0);
    if (ids_.empty() || id > ids_.back()) {
      ids_.push_back(id);
      repeats = 0;
    } else if (++repeats == kKeptPerTask) {
      if (id == std::numeric_limits<int64_t>::max()) break;
      from.Reset();
      from.Bind(1, id + 1);
      repeats = 0;
    }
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
