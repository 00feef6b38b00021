// Rewriting a file where it stands, for a folder that takes no new file.
#pragma once

#include <string>
#include <string_view>

namespace storage {

// Makes `content` the content of the regular file at `path` by writing
// into the file itself, then flushes it to the disk. Throws IoError on failure.
//
// A shorter content is first written padded with blanks to the old length and
// only then cut to its own, so that a process killed on the way leaves the old
// score or the new one followed by blanks, which reads as the new score. Only
// a power failure before the flush can leave a part.
void RewriteFileInPlace(const std::string& path, std::string_view content);

}  // namespace storage
