// Temporary files that killed replacements left behind. A live replacement holds the lock of its
// temporary file (flock) from its making until it has taken the file's place or is removed, so a
// temporary whose lock can be taken belongs to no one.
#pragma once

#include <string>

namespace storage {

// Whose leftovers of a file are removed.
enum class LeftoversOf {
  kAnyUser,   // a score's save: the pupil's folder holds only the program's files
  kThisUser,  // an output: in a folder others may write (/tmp), a file of that form may be theirs
};

// Removes the leftovers of `path` in its folder (its own temporary names only, never another file's)
// whose lock can be taken, holding that lock while the name is removed. Best effort: whatever cannot
// be removed now is tried again by the next replacement.
void RemoveLeftoverTempFiles(const std::string& path, LeftoversOf whose);

}  // namespace storage
