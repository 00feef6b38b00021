// Finding the leftovers by their names and owners, and taking each one's lock before it is removed.
#include "storage/LeftoverTempFiles.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "storage/FileDescriptor.h"
#include "storage/TempFileName.h"

namespace storage {
namespace {

bool IsWhose(const struct stat& file, LeftoversOf whose) {
  return whose == LeftoversOf::kAnyUser || file.st_uid == geteuid();
}

// Opened without following a link and without waiting, and removed only while its lock is ours and
// the name still stands for the file locked: a name that a replacement made anew meanwhile is its own.
void RemoveIfUnheld(int folder, const char* entry, LeftoversOf whose) {
  const FileDescriptor file(openat(folder, entry, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  if (!file.IsOpen()) return;
  struct stat locked;
  struct stat named;
  if (fstat(file.Get(), &locked) != 0 || !S_ISREG(locked.st_mode) || !IsWhose(locked, whose)) return;
  if (flock(file.Get(), LOCK_EX | LOCK_NB) != 0) return;
  if (fstatat(folder, entry, &named, AT_SYMLINK_NOFOLLOW) != 0 || named.st_dev != locked.st_dev ||
      named.st_ino != locked.st_ino) {
    return;
  }
  unlinkat(folder, entry, 0);
}

}  // namespace

void RemoveLeftoverTempFiles(const std::string& path, LeftoversOf whose) {
  DIR* folder = opendir(FolderOf(path).c_str());
  if (folder == nullptr) return;
  while (const dirent* entry = readdir(folder)) {
    if (IsTempFileNameFor(entry->d_name, path)) RemoveIfUnheld(dirfd(folder), entry->d_name, whose);
  }
  closedir(folder);
}

}  // namespace storage
