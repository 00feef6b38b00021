// Which tasks were checked at least once, read in one pass over the checks' index.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace history {

class Database;

// The ids of the tasks with at least one check row, whatever the row holds. One ordered scan of the
// checks' index serves every pupil: a look into that index per task costs the page several times
// as much on ten years of history.
class CheckedTasks {
 public:
  explicit CheckedTasks(Database& database);
  // Quickest when asked in ascending order, as a pupil's tasks mostly come.
  bool Has(int64_t task_id);

 private:
  std::vector<int64_t> ids_;  // ascending, each once
  size_t next_ = 0;           // where the last search ended
};

}  // namespace history
