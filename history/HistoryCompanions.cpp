// Judging the files beside the history before SQLite may use them.
#include "history/HistoryCompanions.h"

#include <fcntl.h>
#include <unistd.h>

#include <string_view>

#include "history/HistoryUnavailable.h"
#include "storage/PathNames.h"

namespace history {

// Decides whether a file beside the history may serve it: a regular file with a single name, whose
// writers could all write the history anyway. ForeignCompanions and RefuseLinkedCompanions look by
// name, while OpensForeignCompanion judges the file already open. TakeTheHistorysGroup has to run
// before that last judgement, since it can change the group and refreshes the status being judged.
bool IsOwnCompanion(const struct stat& status, const FileWriters& writers, const FileWriters& history) {
  // The owner is among the writers that WritersWithin judges.
  return S_ISREG(status.st_mode) && status.st_nlink == 1 && WritersWithin(writers, history);
}

// Neither group nor others get the right to write, so against these writers a companion passes
// only when this user or the superuser owns it and nobody further may write it.
FileWriters NewHistoryWriters() {
  FileWriters writers;
  writers.owner = geteuid();
  writers.group = getegid();
  return writers;
}

std::vector<const char*> ForeignCompanions(const std::string& file, const FileWriters& history) {
  std::vector<const char*> foreign;
  for (const char* suffix : kCompanionSuffixes) {
    const std::string companion = file + suffix;
    struct stat status {};
    // Links are left to RefuseLinkedCompanions.
    if (lstat(companion.c_str(), &status) != 0 || S_ISLNK(status.st_mode)) continue;
    if (!IsOwnCompanion(status, WritersAt(status, companion), history)) foreign.push_back(suffix);
  }
  return foreign;
}

namespace {

// The history whose companion `path` names, when it is one and the history is a regular file there.
bool HistoryOfCompanion(const std::string& path, std::string& file, struct stat& history) {
  for (const std::string_view suffix : kCompanionSuffixes) {
    if (!path.ends_with(suffix)) continue;
    file = path.substr(0, path.size() - suffix.size());
    return lstat(file.c_str(), &history) == 0 && S_ISREG(history.st_mode);
  }
  return false;
}

}  // namespace

bool OpensForeignCompanion(const std::string& path, int fd, const struct stat& opened) {
  std::string file;
  struct stat history {};
  // A path without a companion's suffix, or with no regular history beside it, is not refused
  // here.
  if (!HistoryOfCompanion(path, file, history)) return false;
  return !IsOwnCompanion(opened, WritersOf(opened, fd), WritersAt(history, file));
}

void TakeTheHistorysGroup(const std::string& path, int fd, struct stat& status) {
  std::string file;
  struct stat history {};
  // Only an empty file of this user's is changed. Beside a history writable by group 50, a new
  // group-writable companion in group 100 would fail WritersWithin; moved to group 50 it passes.
  if (!S_ISREG(status.st_mode) || status.st_size != 0 || status.st_uid != geteuid() ||
      !HistoryOfCompanion(path, file, history) || history.st_gid == status.st_gid) {
    return;
  }
  // An owner of -1 leaves the owner as it is; when the change is refused, the status keeps the old
  // group.
  if (fchown(fd, static_cast<uid_t>(-1), history.st_gid) == 0) fstat(fd, &status);
}

void RefuseLinkedCompanions(const std::string& file, const std::string& shown_name) {
  for (const char* suffix : kCompanionSuffixes) {
    struct stat status {};
    if (lstat((file + suffix).c_str(), &status) == 0 && S_ISLNK(status.st_mode)) {
      const Obstacle link = ObstacleAt(file + suffix, status);
      throw HistoryUnavailable(Unavailability::kPlantedLink,
                               shown_name + suffix +
                                   " is a link; the history's own files are never links, so it is "
                                   "not followed: " +
                                   RemoveIt(shown_name + suffix, link),
                               link);
    }
  }
}

bool MayMoveAside(const std::string& companion, const struct stat& status) {
  const std::string folder = storage::FolderOf(companion);
  struct stat folder_status {};
  if (stat(folder.c_str(), &folder_status) != 0) return false;
  if (faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) != 0) return false;
  const uid_t user = geteuid();
  // In a sticky folder, write permission is not enough: with mode 1777 and root as the folder's
  // owner, user 1000 may move its own file but not user 1001's.
  return !(folder_status.st_mode & S_ISVTX) || user == 0 || status.st_uid == user ||
         folder_status.st_uid == user;
}

std::string CompanionNames(const std::string& shown_name, const std::vector<const char*>& suffixes) {
  std::string line;
  for (size_t i = 0; i < suffixes.size(); ++i) {
    // Three names join as "a, b and c", two as "a and b".
    if (i > 0) line += i + 1 == suffixes.size() ? " and " : ", ";
    line += shown_name + suffixes[i];
  }
  return line;
}

}  // namespace history
