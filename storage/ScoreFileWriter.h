// Writing a score file, whatever way the file and its folder allow.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "storage/FileDescriptor.h"

namespace storage {

// The content of a save, worked out once the save holds the lock that keeps
// other saves of the file out, so that it may build on what the file holds at
// that moment. May throw IoError, which ends the save with nothing changed.
using ContentUnderLock = std::function<std::string()>;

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
// The same with the content asked for under the lock (and perhaps more than
// once, when the replacement is refused after it), calling `while_waiting`
// while another save holds the lock. A lock held for longer than kLockPatience
// fails the save with kIoAnotherCopySaving.
void WriteScoreFile(const std::string& path, const ContentUnderLock& content,
                    const WhileWaiting& while_waiting = {});

}  // namespace storage
