// Writing a score file, whatever way the file and its folder allow.
#pragma once

#include <string>
#include <string_view>

namespace storage {

// Makes `text` the content of the score file at `path`, creating it when it
// does not exist. A symbolic link stays as it is: the file it leads to is
// replaced. In a sticky folder that everyone may write, a link is followed
// only when it belongs to this process's user or to the folder's owner, and a
// link there never leads to a file that does not exist yet: otherwise "File
// access denied" (5). The file keeps its owner, group, mode and extended
// attributes (its ACL).
//
// The file is replaced safely (see ReplaceFileAtomically); only where that is
// refused (a folder that takes no new file or may not be read, a sticky folder
// and another user's file, an owner or ACL that cannot be carried over) but the
// file itself may be written is the file rewritten in place (see
// RewriteFileInPlace). Before anything is written, the file must be writable
// and a regular file, and its folder must exist: otherwise IoError and nothing
// changes.
void WriteScoreFile(const std::string& path, std::string_view text);

}  // namespace storage
