// Temporary files that killed replacements left behind. A live replacement holds the lock of its
// temporary file (flock) from its making until it has taken the file's place or is removed, so a
// temporary whose lock can be taken belongs to no one.
#pragma once

#include <string>

namespace storage {

// Which leftovers in the folder of a file are removed.
enum class LeftoversOf {
  kThisFile,  // only those of the file itself (a score's save: the pupils' files are kept apart)
  kAnyFile,   // those of any file in the folder (the history's outputs, whose names are many)
};

// Removes the leftovers in the folder of `path` whose lock can be taken, holding that lock while the
// name is removed. Best effort: whatever cannot be removed now is tried again by the next replacement.
void RemoveLeftoverTempFiles(const std::string& path, LeftoversOf which);

}  // namespace storage
