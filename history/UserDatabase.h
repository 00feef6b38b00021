// The system's user database, for the names and groups of the owners of files.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>

namespace history {

struct UserEntry {
  std::string name;
  gid_t primary_group = 0;
};

// The user `user` as the database has them; nullopt when it has no such user.
std::optional<UserEntry> UserOf(uid_t user);

// True when the database makes `user` a member of `group`, as their primary group or another.
bool DatabaseMakesMember(uid_t user, gid_t group);

}  // namespace history
