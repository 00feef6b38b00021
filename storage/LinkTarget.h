// Where a chain of symbolic links finally leads.
#pragma once

#include <string>

namespace storage {

// The path that `path` leads to once every symbolic link on it is followed, or
// `path` itself when it is no link. A link to nothing leads to the missing
// file's path. The folders on the way are left as they stand. Throws IoError
// for a chain of links that never ends.
//
// In a sticky folder that everyone may write, a link is followed only when it
// belongs to this process's user or to the folder's owner, and a link there
// never leads to a file that does not exist yet: otherwise "File access
// denied" (5).
std::string FinalLinkTarget(const std::string& path);

}  // namespace storage
