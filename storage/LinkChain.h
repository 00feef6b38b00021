// Following the links at a score file's place, refusing those that another user may have planted.
#pragma once

#include <string>

namespace storage {

// Where the chain of links at `path` finally leads: `path` itself when it is no link. A link to
// nothing leads to the missing file's path; the folders on the way are left as they stand.
//
// In a sticky folder that everyone may write (as /tmp), a link is followed only when it belongs to
// this process's user or to the folder's owner, as the kernel's protected_symlinks does, and such a
// link never leads to a file that does not exist yet: otherwise "File access denied" (5). Reading
// and writing both go through here, so a planted link neither shows nor receives another file's
// bytes. Throws IoError when a link cannot be read or the chain does not end.
std::string FinalLinkTarget(const std::string& path);

}  // namespace storage
