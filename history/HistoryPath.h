// Where the history's file really is: the links at its name followed under the protected-links rule
// the score files keep.
#pragma once

#include <string>

namespace history {

// The file the history at `path` stands for, with its folder as the system names it (no link on the
// way), so that SQLite can be told to follow none. A link is followed; in a folder that everyone may
// write but only remove their own from (the sticky bit, as on /tmp), only a link of this user or of
// the folder's owner, and never to a file that does not exist yet: another user could have planted it
// to make us write, or read, a file of their choosing. Throws HistoryUnavailable.
std::string RealHistoryFile(const std::string& path);

}  // namespace history
