// Where a save of a named file lands: the links on the way followed and checked, the old file there.
#pragma once

#include <optional>
#include <string>

#include "storage/AtomicReplace.h"
#include "storage/LinkChain.h"

namespace storage {

// What a replacement keeps of the regular file at `path` (no link), which this process may write, or
// nothing when there is no file there yet (a missing folder is left to the replacement to report).
// Throws IoError "File access denied" (5) for a folder, a device, a pipe or a link there, and the
// open's error for a file that may not be written.
std::optional<ExistingFile> WritableExistingFile(const std::string& path);

}  // namespace storage
