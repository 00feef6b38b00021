// Whether another copy of the program (or any SQLite) is using the history at this moment.
#pragma once

#include <string>

namespace history {

// True when a lock is held on the history at `file` or on its index (`file`-shm), by any process,
// this one too: SQLite holds one there as long as it uses the history's log or journal, which must
// then stay where it is. A system that does not list its locks is asked by a probe of each file.
bool HistoryInUse(const std::string& file);

}  // namespace history
