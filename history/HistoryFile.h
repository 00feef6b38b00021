// Opening history.sqlite: for recording (created or upgraded, a damaged file set aside) or for
// reading only. Whatever cannot be used is reported, never changed.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "history/Database.h"

namespace history {

inline constexpr const char* kHistoryFileName = "history.sqlite";
// Another copy of the program writes one short transaction at a time; this is far longer.
inline constexpr int kBusyTimeoutMs = 2000;

// Why the history cannot be kept or read, in one line.
class HistoryUnavailable : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct OpenedForRecording {
  std::unique_ptr<Database> database;
  std::string set_aside;  // where a damaged file was moved, or empty
};

// Opens `path` for recording, creating or upgrading its tables. A file that is not a database or is
// damaged is renamed aside (history.sqlite.damaged-<UTC time>) and a new history started. Throws
// HistoryUnavailable, having written nothing, when the history cannot be kept: something other than
// a file at the name, a newer program's or another program's database, a lock held too long, a
// folder or file that cannot be written.
OpenedForRecording OpenForRecording(const std::string& path);

// Opens `path` for reading only; nullptr when there is no history yet. Throws HistoryUnavailable
// when it cannot be read as this program's history. Never writes to it.
std::unique_ptr<Database> OpenForReading(const std::string& path);

// Moves the damaged file at `path`, with its write-ahead log and index, to a name of its own that
// no file has yet; returns that name. Throws HistoryUnavailable when it cannot.
std::string SetAside(const std::string& path);

}  // namespace history
