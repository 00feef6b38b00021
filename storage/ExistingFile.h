// The file a save is about to replace: what of it the replacement keeps.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace storage {

// Name and value of each extended attribute of a file, its access ACL among them.
using ExtendedAttributes = std::vector<std::pair<std::string, std::string>>;

struct ExistingFile {
  mode_t mode;  // the permission bits with set-user-ID, set-group-ID and sticky
  uid_t owner;
  gid_t group;
  ExtendedAttributes attributes;
};

// The regular file at `path` when this process may write it, or nothing when
// there is no file yet (a missing folder is left to the caller to report).
// Throws IoError 5 when something else than a regular file stands there, a
// link among them, and the error of opening it for writing when that is
// refused.
std::optional<ExistingFile> WritableExistingFile(const std::string& path);

}  // namespace storage
