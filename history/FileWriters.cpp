// The writers of a file, and whether a user or another file's writers are among them.
#include "history/FileWriters.h"

#include <unistd.h>

#include <algorithm>
#include <optional>

#include "history/AccessList.h"
#include "history/UserDatabase.h"

namespace history {
namespace {

// Gathers who may write a file, first from its mode bits and then from its access list, and
// compares two such sets of writers. WritersOf and WritersAt differ only in where they read the
// list: the open descriptor or the path. MayWrite and WritersWithin work on the gathered values
// and look up nothing but group membership.
constexpr uid_t kSuperuser = 0;

FileWriters FromMode(const struct stat& status) {
  FileWriters writers;
  writers.owner = status.st_uid;
  writers.group = status.st_gid;
  writers.group_writes = (status.st_mode & S_IWGRP) != 0;
  writers.others_write = (status.st_mode & S_IWOTH) != 0;
  return writers;
}

// With a list, the mode's group bits are the list's mask, and the owning group's own entry says
// whether that group may write; a list that cannot be read leaves that unknown, so it gives no one.
FileWriters WithList(FileWriters writers, const std::optional<std::string>& bytes) {
  // Empty bytes leave the mode's answer standing. No bytes, or bytes that do not parse, count as
  // an unreadable list, which WritersWithin refuses for the inner file.
  if (bytes && bytes->empty()) return writers;
  const std::optional<ListedWriters> listed =
      bytes ? ParseAccessList(*bytes) : std::optional<ListedWriters>();
  if (!listed) {
    writers.list_unreadable = true;
    writers.group_writes = false;
    return writers;
  }
  writers.group_writes = listed->owning_group;
  writers.users = listed->users;
  writers.groups = listed->groups;
  return writers;
}

template <typename T>
bool Holds(const std::vector<T>& values, T value) {
  return std::find(values.begin(), values.end(), value) != values.end();
}

bool InOwnGroups(gid_t group) {
  // The effective group is asked first because getgroups may leave it out of its list.
  if (getegid() == group) return true;
  const int count = getgroups(0, nullptr);
  if (count <= 0) return false;
  std::vector<gid_t> groups(static_cast<size_t>(count));
  const int got = getgroups(count, groups.data());
  // A failed second call gives -1 and empties the list; the zeros it was sized with would
  // otherwise pass for membership of group 0.
  groups.resize(static_cast<size_t>(std::max(got, 0)));
  return Holds(groups, group);
}

bool IsMember(uid_t user, gid_t group) {
  // The process's own groups tell only about its effective user; any other user is judged by the
  // database alone.
  return (user == geteuid() && InOwnGroups(group)) || DatabaseMakesMember(user, group);
}

bool GroupMayWrite(const FileWriters& file, gid_t group) {
  return file.others_write || (file.group_writes && file.group == group) || Holds(file.groups, group);
}

}  // namespace

FileWriters WritersOf(const struct stat& status, int fd) {
  return WithList(FromMode(status), AccessListBytes(fd));
}

FileWriters WritersAt(const struct stat& status, const std::string& path) {
  return WithList(FromMode(status), AccessListBytesAt(path));
}

bool MayWrite(const FileWriters& file, uid_t user) {
  if (user == kSuperuser || user == file.owner || file.others_write || Holds(file.users, user)) {
    return true;
  }
  if (file.group_writes && IsMember(user, file.group)) return true;
  return std::any_of(file.groups.begin(), file.groups.end(),
                     [user](gid_t group) { return IsMember(user, group); });
}

bool WritersWithin(const FileWriters& inner, const FileWriters& outer) {
  if (inner.list_unreadable) return false;
  if (inner.others_write && !outer.others_write) return false;
  if (!MayWrite(outer, inner.owner)) return false;
  // Group 50 writing inner but not outer fails here even if its sole member owns outer.
  if (inner.group_writes && !GroupMayWrite(outer, inner.group)) return false;
  for (const uid_t user : inner.users) {
    if (!MayWrite(outer, user)) return false;
  }
  return std::all_of(inner.groups.begin(), inner.groups.end(),
                     [&outer](gid_t group) { return GroupMayWrite(outer, group); });
}

}  // namespace history
