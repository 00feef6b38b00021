// The links at a file's place followed one by one, each checked where everyone may plant one.
#include "storage/LinkChain.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <filesystem>
#include <optional>

#include "storage/IoError.h"
#include "storage/PathNames.h"

namespace storage {
namespace {

// As many links as the kernel follows before it gives up with ELOOP.
constexpr int kMaxLinksFollowed = 40;

// The owner of the folder that holds `path`, when everyone may make files there but only remove their
// own (the sticky bit, as on /tmp).
std::optional<uid_t> OwnerOfFolderOpenToAll(const std::string& path) {
  struct stat folder {};
  if (stat(FolderOf(path).c_str(), &folder) != 0) return std::nullopt;
  if (!(folder.st_mode & S_ISVTX) || !(folder.st_mode & S_IWOTH)) return std::nullopt;
  return folder.st_uid;
}

// The path the link at `path` names, taken from the link's own folder when it is relative; empty
// with `error` set when it cannot be read.
std::string NextInChain(const std::string& path, int& error) {
  char target[PATH_MAX];
  const ssize_t length = readlink(path.c_str(), target, sizeof(target));
  if (length < 0) {
    error = errno;
    return {};
  }
  if (static_cast<size_t>(length) == sizeof(target)) {
    error = ENAMETOOLONG;
    return {};
  }
  return std::filesystem::path(path).replace_filename(std::string(target, static_cast<size_t>(length)));
}

LinkChainEnd Refused(LinkRefusal refusal, const std::string& at) {
  return {.path = {}, .refusal = refusal, .error = 0, .failed_at = at};
}

LinkChainEnd Followed(const std::string& last) {
  return {.path = last, .refusal = LinkRefusal::kNone, .error = 0, .failed_at = {}};
}

LinkChainEnd Failed(int error, const std::string& at) {
  return {.path = {}, .refusal = LinkRefusal::kNone, .error = error, .failed_at = at};
}

}  // namespace

LinkChainEnd FollowLinkChain(const std::string& path) {
  std::string current = path;
  bool passed_folder_open_to_all = false;
  for (int followed = 0; followed < kMaxLinksFollowed; ++followed) {
    struct stat status {};
    if (lstat(current.c_str(), &status) != 0) {
      if (errno != ENOENT) return Failed(errno, current);
      if (passed_folder_open_to_all) return Refused(LinkRefusal::kLeadsToNothing, path);
      return Followed(current);
    }
    if (!S_ISLNK(status.st_mode)) return Followed(current);
    if (const std::optional<uid_t> folder_owner = OwnerOfFolderOpenToAll(current)) {
      if (status.st_uid != geteuid() && status.st_uid != *folder_owner) {
        return Refused(LinkRefusal::kForeignLink, current);
      }
      passed_folder_open_to_all = true;
    }
    int error = 0;
    const std::string next = NextInChain(current, error);
    if (error != 0) return Failed(error, current);
    current = next;
  }
  return Failed(ELOOP, path);
}

std::string FinalLinkTarget(const std::string& path) {
  const LinkChainEnd end = FollowLinkChain(path);
  if (end.refusal != LinkRefusal::kNone) throw IoError(kIoAccessDenied);
  if (end.error != 0) throw IoError::FromErrno(end.error, end.failed_at);
  return end.path;
}

}  // namespace storage
