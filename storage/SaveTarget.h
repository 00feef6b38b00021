// Where a save of a named file lands: the links on the way followed and checked, the old file there.
#pragma once

#include <optional>
#include <string>

#include "storage/AtomicReplace.h"

namespace storage {

// Where the chain of links at `path` finally leads (`path` itself when it is no link), so that the
// file they lead to can be replaced in its own folder while the links keep pointing at it. A link to
// nothing leads to the missing file's path. In a sticky folder that everyone may write, a link is
// followed only when it belongs to this process's user or to the folder's owner, and a link there
// never leads to a file that does not exist yet (the kernel's protected_symlinks rule): otherwise
// IoError "File access denied" (5). Throws IoError for an endless chain.
std::string FinalLinkTarget(const std::string& path);

// What a replacement keeps of the regular file at `path` (no link), which this process may write, or
// nothing when there is no file there yet (a missing folder is left to the replacement to report).
// Throws IoError "File access denied" (5) for a folder, a device, a pipe or a link there, and the
// open's error for a file that may not be written.
std::optional<ExistingFile> WritableExistingFile(const std::string& path);

}  // namespace storage
