// A file's POSIX access list as the kernel keeps it (the system.posix_acl_access attribute): who,
// beyond its mode, may write it.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace history {

// The writers an access list names, with its mask applied (the mask caps every entry but the
// owner's and the others').
struct ListedWriters {
  bool owning_group = false;  // the file's group, by its entry in the list
  std::vector<uid_t> users;
  std::vector<gid_t> groups;
};

// The writers in the attribute's bytes (little-endian: a version of 2, then entries of a tag, the
// permissions and an id); nullopt when the bytes are not such a list.
std::optional<ListedWriters> ParseAccessList(std::string_view bytes);

// The attribute of the file open at `fd`, or of the file at `path` (a link there is not followed):
// empty when it has no list (or the file system keeps none), nullopt when it cannot be read.
std::optional<std::string> AccessListBytes(int fd);
std::optional<std::string> AccessListBytesAt(const std::string& path);

}  // namespace history
