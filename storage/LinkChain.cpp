// The links at a score file's place followed one by one, each checked where everyone may plant one.
#include "storage/LinkChain.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <filesystem>
#include <optional>

#include "storage/FileDescriptor.h"
#include "storage/IoError.h"

namespace storage {
namespace {

// As many links as the kernel follows before it gives up with ELOOP.
constexpr int kMaxLinksFollowed = 40;

bool IsLink(const std::string& path) {
  struct stat status;
  return lstat(path.c_str(), &status) == 0 && S_ISLNK(status.st_mode);
}

bool Exists(const std::string& path) {
  struct stat status;
  return lstat(path.c_str(), &status) == 0;
}

// The owner of the folder that holds `path`, when everyone may make files there but only remove their
// own (the sticky bit, as on /tmp).
std::optional<uid_t> OwnerOfFolderOpenToAll(const std::string& path) {
  struct stat folder;
  if (stat(FolderOf(path).c_str(), &folder) != 0) return std::nullopt;
  if (!(folder.st_mode & S_ISVTX) || !(folder.st_mode & S_IWOTH)) return std::nullopt;
  return folder.st_uid;
}

// A link that another user made in such a folder may lead anywhere they chose, such as a file of
// ours that they could neither read nor write themselves.
void RefuseForeignLink(const std::string& link, uid_t folder_owner) {
  struct stat status;
  if (lstat(link.c_str(), &status) != 0) throw IoError::FromErrno(errno, link);
  if (status.st_uid != geteuid() && status.st_uid != folder_owner) throw IoError(kIoAccessDenied);
}

// The path the link at `path` names, taken from the link's own folder when it is relative.
std::string NextInChain(const std::string& path) {
  char target[PATH_MAX];
  const ssize_t length = readlink(path.c_str(), target, sizeof(target));
  if (length < 0) throw IoError::FromErrno(errno, path);
  if (static_cast<size_t>(length) == sizeof(target)) throw IoError::FromErrno(ENAMETOOLONG, path);
  const std::string next(target, static_cast<size_t>(length));
  return std::filesystem::path(path).replace_filename(next);
}

}  // namespace

std::string FinalLinkTarget(const std::string& path) {
  std::string current = path;
  bool passed_folder_open_to_all = false;
  for (int followed = 0; followed < kMaxLinksFollowed; ++followed) {
    if (!IsLink(current)) {
      // A file made at the end of a dangling link would land wherever the link's maker chose.
      if (passed_folder_open_to_all && !Exists(current)) throw IoError(kIoAccessDenied);
      return current;
    }
    if (const std::optional<uid_t> folder_owner = OwnerOfFolderOpenToAll(current)) {
      RefuseForeignLink(current, *folder_owner);
      passed_folder_open_to_all = true;
    }
    current = NextInChain(current);
  }
  throw IoError::FromErrno(ELOOP, path);
}

}  // namespace storage
