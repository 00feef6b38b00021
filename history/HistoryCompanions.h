// The files SQLite keeps beside the history (its log, index and journal), and which of them are the
// history's own: only those may be used, as SQLite replays a log into the history it finds beside.
#pragma once

#include <sys/stat.h>

#include <array>
#include <string>
#include <vector>

#include "history/FileWriters.h"
#include "history/Obstacle.h"

namespace history {

// The files SQLite keeps beside the history, by the suffix of their names.
inline constexpr std::array<const char*, 3> kCompanionSuffixes = {"-wal", "-shm", "-journal"};

// True when a companion with status `status` and writers `writers` may be used with the history
// whose writers are `history`: a regular file of no other name (SQLite would write into whatever
// else the name is), whose owner may write the history, and that nobody may write who may not write
// the history itself. A log of another's making would be taken for the child's own tasks and
// written into the history at the next checkpoint.
bool IsOwnCompanion(const struct stat& status, const FileWriters& writers, const FileWriters& history);

// The writers of a history this process is about to make: its own, for the user alone.
FileWriters NewHistoryWriters();

// The suffixes of the companions beside `file` that are there and are not its own; `history` are
// the writers of `file` (or NewHistoryWriters() when there is none yet). A link is not judged here.
std::vector<const char*> ForeignCompanions(const std::string& file, const FileWriters& history);

// For SQLite's own opens: true when `path` is a companion of a history that is there and the file
// opened there (at `fd`, status `opened`) is not its own. It closes the gap between judging a
// companion by its name and SQLite opening it, in which another user could put a file there.
bool OpensForeignCompanion(const std::string& path, int fd, const struct stat& opened);

// A companion SQLite has just made (empty, this user's) in this user's group, where the history's
// group is another, would let that group write what the history's does not: it is given the
// history's group, as a folder with the set-group-ID bit does. `status` is updated.
void TakeTheHistorysGroup(const std::string& path, int fd, struct stat& status);

// Throws HistoryUnavailable (kPlantedLink, with the link as its obstacle) when a link stands at a
// companion's name of `file`: SQLite would write the log or index wherever it leads.
void RefuseLinkedCompanions(const std::string& file, const std::string& shown_name);

// True when this process could move the companion at `companion` (status `status`) aside: its
// folder may be written, and where only owners may remove (the sticky bit) it or the folder is ours.
bool MayMoveAside(const std::string& companion, const struct stat& status);

// The companions of the history shown as `shown_name`, by their suffixes, as one list for a line:
// "a", "a and b", "a, b and c".
std::string CompanionNames(const std::string& shown_name, const std::vector<const char*>& suffixes);

}  // namespace history
