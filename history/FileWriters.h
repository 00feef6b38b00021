// Who may write a file, from its mode and its access list: the question a companion of the history
// is judged by.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <string>
#include <vector>

namespace history {

struct FileWriters {
  uid_t owner = 0;  // who may always write it, having the right to change its mode
  gid_t group = 0;
  bool group_writes = false;
  bool others_write = false;
  std::vector<uid_t> users;      // named by an access list
  std::vector<gid_t> groups;     // named by an access list
  bool list_unreadable = false;  // an access list is there that could not be read
};

// The writers of the file whose status is `status`, with the access list of the file open at `fd`,
// or at `path` (a link there is not followed).
FileWriters WritersOf(const struct stat& status, int fd);
FileWriters WritersAt(const struct stat& status, const std::string& path);

// True when `user` may write the file: its owner, a member of a group that may write it (by the
// system's user database, or this process's own groups), a user its list names, anyone when others
// may, and the superuser always. An access list that could not be read gives nobody more.
bool MayWrite(const FileWriters& file, uid_t user);

// True when everyone who may write `inner` may write `outer` too. A group that may write `inner` is
// judged whole: `outer` must let that group write (or everyone), as its members are not all known.
bool WritersWithin(const FileWriters& inner, const FileWriters& outer);

}  // namespace history
