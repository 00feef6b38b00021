// Replacing a file's whole content so that it never holds a part of it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "storage/ExistingFile.h"

namespace storage {

// Makes `content` the content of the plain file at `path` (no link), which is
// `old` or does not exist yet. At every moment the file holds either its old
// content or the new one, also when the process is killed or the power fails.
//
// The new content goes into a temporary file in the same folder, which takes
// over the owner, group, mode and extended attributes of `old`, is flushed to
// the disk and then renamed over `path`; the folder is flushed last, and a
// failure of that flush is no failure of the save. Saves in one folder hold a
// lock on it, so that they run one after the other. Throws
// ReplacementRefused, with nothing changed, when the folder cannot be read or
// takes no new file, or `old` cannot be carried over whole; any other failure
// removes the temporary file and throws IoError.
//
// A process killed in the middle of a replacement may leave its temporary
// file behind; the next replacement of the same path removes such files.
void ReplaceFileAtomically(const std::string& path, std::string_view content,
                           const std::optional<ExistingFile>& old);

}  // namespace storage
