// Following symbolic links one at a time, so that the file they lead to can be replaced in its own
// folder while the links keep pointing at it.
#include "storage/LinkTarget.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>

#include "storage/IoError.h"
#include "storage/PathParts.h"

namespace storage {
namespace {

// As many links as the kernel follows before it gives up with ELOOP.
constexpr int kMaxLinksFollowed = 40;

bool IsLink(const std::string& path) {
  struct stat status;
  return lstat(path.c_str(), &status) == 0 && S_ISLNK(status.st_mode);
}

// The path the link at `path` names, taken from the link's own folder when it is relative.
std::string NextInChain(const std::string& path) {
  char target[PATH_MAX];
  const ssize_t length = readlink(path.c_str(), target, sizeof(target));
  if (length < 0) throw IoError::FromErrno(errno, path);
  if (static_cast<size_t>(length) == sizeof(target)) throw IoError::FromErrno(ENAMETOOLONG, path);
  const std::string next(target, static_cast<size_t>(length));
  if (next.starts_with('/')) return next;
  return FolderOf(path) + "/" + next;
}

}  // namespace

std::string FinalLinkTarget(const std::string& path) {
  std::string current = path;
  for (int followed = 0; followed < kMaxLinksFollowed; ++followed) {
    if (!IsLink(current)) return current;
    current = NextInChain(current);
  }
  throw IoError::FromErrno(ELOOP, path);
}

}  // namespace storage
