// A read of the whole history that a writer's checkpoint under it does not turn into "damaged".
#pragma once

#include <functional>
#include <string>

#include "history/HistoryFile.h"

namespace history {

// Opens the history at `path` for reading (OpenForReading) and hands it to `read`; when SQLite finds
// it malformed, on opening or anywhere in `read`, all of it is done again from the start: a read
// without locks meets the pages of a checkpoint that another program is writing meanwhile. Only a
// history found malformed twice while its file stood still is damaged (the error is passed on); one
// that was changing under every try throws HistoryUnavailable (kLocked), as it is worth trying
// again. `read` must leave nothing behind when it throws.
void ReadSteadily(const std::string& path, const std::function<void(const OpenedForReading&)>& read);

}  // namespace history
