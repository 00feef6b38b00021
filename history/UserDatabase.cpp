// Looking users and their groups up, safe to call from any thread.
#include "history/UserDatabase.h"

#include <grp.h>
#include <pwd.h>

#include <algorithm>
#include <vector>

namespace history {

std::optional<UserEntry> UserOf(uid_t user) {
  std::vector<char> buffer(16384);
  passwd entry{};
  passwd* found = nullptr;
  // An unknown user is no error to getpwuid_r: it returns 0 and leaves `found` null, so both are
  // tested.
  if (getpwuid_r(user, &entry, buffer.data(), buffer.size(), &found) != 0 || found == nullptr) {
    return std::nullopt;
  }
  // pw_name points into `buffer`, so the name is copied out before that goes.
  return UserEntry{found->pw_name, found->pw_gid};
}

bool DatabaseMakesMember(uid_t user, gid_t group) {
  const std::optional<UserEntry> entry = UserOf(user);
  if (!entry) return false;
  if (entry->primary_group == group) return true;
  int count = 64;
  std::vector<gid_t> groups(static_cast<size_t>(count));
  if (getgrouplist(entry->name.c_str(), entry->primary_group, groups.data(), &count) < 0) {
    // The failed call has set `count` to the number needed: with 70 groups, 64 becomes 70.
    groups.resize(static_cast<size_t>(count));
    if (getgrouplist(entry->name.c_str(), entry->primary_group, groups.data(), &count) < 0) {
      return false;
    }
  }
  // Stops at `count`: the unused elements are 0 and would match group 0.
  return std::find(groups.begin(), groups.begin() + count, group) != groups.begin() + count;
}

}  // namespace history
