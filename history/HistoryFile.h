// Opening history.sqlite: for recording (created or upgraded, a damaged file set aside) or for
// reading only. Whatever cannot be used is reported, never changed.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "history/HistoryUnavailable.h"
#include "history/OwnedDatabase.h"

namespace history {

inline constexpr const char* kHistoryFileName = "history.sqlite";
// Another copy of the program writes one short transaction at a time; this is far longer.
inline constexpr int kBusyTimeoutMs = 2000;

struct OpenedForRecording {
  OwnedDatabase database;
  std::string set_aside;  // where a damaged file was moved, or empty
  // One line on the companions that were not the history's own and were moved aside, or empty.
  std::string companions_set_aside;
};

struct OpenedForReading {
  OwnedDatabase database;   // null when there is no history, or it holds nothing yet
  bool file_found = false;  // a file stands at the history's name, be it empty
  // One line on the companions that were not the history's own and were left unread, or empty.
  std::string companions_ignored;
  // Those of them that a lesson could not move aside either: until they are removed, nothing is
  // recorded.
  std::vector<Obstacle> recording_blocked_by;
};

// Opens `path` for recording, creating or upgrading its tables. A history made here is the user's
// alone (mode 0600), and so are the log and index SQLite makes beside it. A file that is not a
// database or is damaged is renamed aside (history.sqlite.damaged-<UTC time>) and a new history
// started. A log, index or journal beside it that is not its own (see IsOwnCompanion) is renamed
// aside as it stands (history.sqlite-wal.foreign-<UTC time>) before SQLite may replay it, unless
// another copy of the program is using the history (kLocked). Throws
// HistoryUnavailable, having written nothing, when the history cannot be kept: something other than a
// file at the name, a link that is not followed (see RealHistoryFile), a companion not its own that
// cannot be moved, a newer program's or another program's database, a lock held too long (kLocked: worth
// trying again), a folder or file that cannot be written.
OpenedForRecording OpenForRecording(const std::string& path);

// Opens `path` for reading only. Throws HistoryUnavailable when it cannot be read as this program's
// history. Writes nothing, in the folder or anywhere else, and makes no file that a kill could leave
// behind, so what a later run may write never depends on a read; yet what a run recorded in its log
// is read too. Companions that are not the history's own are not read: the history is then read as
// its file stands.
OpenedForReading OpenForReading(const std::string& path);

// Moves the damaged file at `path` (where its links lead), with its write-ahead log and index, to a
// name of its own that no file has yet; returns that name. Throws HistoryUnavailable when it cannot.
std::string SetAside(const std::string& path);

}  // namespace history
