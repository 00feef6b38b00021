// The files SQLite keeps beside the history (its log, index and journal), and which of them are the
// history's own: only those may be used, as SQLite replays a log into the history it finds beside.
#pragma once

#include <sys/stat.h>

#include <array>
#include <string>
#include <vector>

namespace history {

// The files SQLite keeps beside the history, by the suffix of their names.
inline constexpr std::array<const char*, 3> kCompanionSuffixes = {"-wal", "-shm", "-journal"};

// True when `companion` may be used with the history whose status is `history`: a regular file of
// the history's owner, or of this process's user (who may be making it at this moment), that nobody
// may write who may not write the history itself. A log of another user's making would be taken
// for the child's own tasks and written into the history at the next checkpoint.
bool IsOwnCompanion(const struct stat& companion, const struct stat& history);

// The status of a history this process is about to make: its own, for the user alone.
struct stat NewHistoryStatus();

// The suffixes of the companions beside `file` that are there and are not its own; `history` is the
// status of `file` (or NewHistoryStatus() when there is none yet). A link is not judged here.
std::vector<const char*> ForeignCompanions(const std::string& file, const struct stat& history);

// For SQLite's own opens: true when `path` is a companion of a history that is there and the file
// opened there (`opened`) is not its own. It closes the gap between judging a companion by its
// name and SQLite opening it, in which another user could put a file there.
bool OpensForeignCompanion(const std::string& path, const struct stat& opened);

// Throws HistoryUnavailable (kPlantedLink) when a link stands at a companion's name of `file`: SQLite
// would write the log or index wherever it leads.
void RefuseLinkedCompanions(const std::string& file, const std::string& shown_name);

// The companions of the history shown as `shown_name`, by their suffixes, as one list for a line:
// "a", "a and b", "a, b and c".
std::string CompanionNames(const std::string& shown_name, const std::vector<const char*>& suffixes);

}  // namespace history
