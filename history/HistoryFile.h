// Opening history.sqlite: for recording (created or upgraded, a damaged file set aside) or for
// reading only. Whatever cannot be used is reported, never changed.
#pragma once

#include <memory>
#include <string>

#include "history/HistoryUnavailable.h"
#include "history/OwnedDatabase.h"

namespace history {

inline constexpr const char* kHistoryFileName = "history.sqlite";
// Another copy of the program writes one short transaction at a time; this is far longer.
inline constexpr int kBusyTimeoutMs = 2000;

struct OpenedForRecording {
  OwnedDatabase database;
  std::string set_aside;  // where a damaged file was moved, or empty
};

// Opens `path` for recording, creating or upgrading its tables. A history made here is the user's
// alone (mode 0600), and so are the log and index SQLite makes beside it. A file that is not a
// database or is damaged is renamed aside (history.sqlite.damaged-<UTC time>) and a new history
// started. Throws HistoryUnavailable, having written nothing, when the history cannot be kept:
// something other than a file at the name, a link that is not followed (see RealHistoryFile), a newer
// program's or another program's database, a lock held too long (kLocked: worth trying again), a
// folder or file that cannot be written.
OpenedForRecording OpenForRecording(const std::string& path);

// Opens `path` for reading only; nullptr when there is no history yet. Throws HistoryUnavailable
// when it cannot be read as this program's history. Leaves nothing behind: no log or index is made
// beside it (a history without a log is read as it stands, one whose log a run that was stopped left
// behind is read from a private copy), so what a later run may write never depends on a read; and
// what a run recorded in its log is read too.
OwnedDatabase OpenForReading(const std::string& path);

// Moves the damaged file at `path` (where its links lead), with its write-ahead log and index, to a
// name of its own that no file has yet; returns that name. Throws HistoryUnavailable when it cannot.
std::string SetAside(const std::string& path);

}  // namespace history
