// Where the history's files really are: the links at its name followed under the protected-links rule
// the score files keep, and its companions (log, index, journal), which are never links.
#pragma once

#include <array>
#include <string>

namespace history {

// The files SQLite keeps beside the history, by the suffix of their names.
inline constexpr std::array<const char*, 3> kCompanionSuffixes = {"-wal", "-shm", "-journal"};

// The file the history at `path` stands for, with its folder as the system names it (no link on the
// way), so that SQLite can be told to follow none. A link is followed; in a folder that everyone may
// write but only remove their own from (the sticky bit, as on /tmp), only a link of this user or of
// the folder's owner, and never to a file that does not exist yet: another user could have planted it
// to make us write, or read, a file of their choosing. Throws HistoryUnavailable.
std::string RealHistoryFile(const std::string& path);

// Throws HistoryUnavailable (kPlantedLink) when a link stands at a companion's name of `file`: SQLite
// would write the log or index wherever it leads.
void RefuseLinkedCompanions(const std::string& file, const std::string& shown_name);

}  // namespace history
