// Following the links at the history's name as the kernel's protected_symlinks would.
#include "history/HistoryPath.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>

#include "history/HistoryUnavailable.h"

namespace history {
namespace {

// As many links as the kernel follows before it gives up with ELOOP.
constexpr int kMaxLinksFollowed = 40;

std::string FolderOf(const std::string& path) {
  const std::filesystem::path file(path);
  return file.has_parent_path() ? file.parent_path().string() : std::string(".");
}

HistoryUnavailable SystemError(int error, const std::string& path) {
  return HistoryUnavailable(UnavailabilityOfErrno(error), path + ": " + std::strerror(error));
}

HistoryUnavailable PlantedLink(const std::string& link) {
  return HistoryUnavailable(Unavailability::kPlantedLink,
                            link +
                                " is a link that another user may have made in a folder open to "
                                "all; it is not followed");
}

// The owner of the folder holding `path` when everyone may make files there but only remove their own.
std::optional<uid_t> OwnerOfFolderOpenToAll(const std::string& path) {
  struct stat folder {};
  if (stat(FolderOf(path).c_str(), &folder) != 0) return std::nullopt;
  if (!(folder.st_mode & S_ISVTX) || !(folder.st_mode & S_IWOTH)) return std::nullopt;
  return folder.st_uid;
}

// The path the link at `path` names, taken from the link's own folder when it is relative.
std::string NextInChain(const std::string& path) {
  char target[PATH_MAX];
  const ssize_t length = readlink(path.c_str(), target, sizeof(target));
  if (length < 0) throw SystemError(errno, path);
  if (static_cast<size_t>(length) == sizeof(target)) throw SystemError(ENAMETOOLONG, path);
  return std::filesystem::path(path).replace_filename(std::string(target, static_cast<size_t>(length)));
}

// The last name of a chain of links: the file, or the name where none is yet.
std::string FollowLinks(const std::string& path) {
  std::string current = path;
  bool passed_folder_open_to_all = false;
  for (int followed = 0; followed < kMaxLinksFollowed; ++followed) {
    struct stat status {};
    if (lstat(current.c_str(), &status) != 0) {
      if (errno != ENOENT) throw SystemError(errno, current);
      // A file made at the end of a dangling link would land wherever the link's maker chose.
      if (passed_folder_open_to_all) throw PlantedLink(path);
      return current;
    }
    if (!S_ISLNK(status.st_mode)) return current;
    if (const std::optional<uid_t> folder_owner = OwnerOfFolderOpenToAll(current)) {
      if (status.st_uid != geteuid() && status.st_uid != *folder_owner) throw PlantedLink(current);
      passed_folder_open_to_all = true;
    }
    current = NextInChain(current);
  }
  throw SystemError(ELOOP, path);
}

}  // namespace

std::string RealHistoryFile(const std::string& path) {
  const std::string last = FollowLinks(path);
  char* folder = realpath(FolderOf(last).c_str(), nullptr);
  if (folder == nullptr) throw SystemError(errno, FolderOf(last));
  std::string file = std::string(folder) + "/" + std::filesystem::path(last).filename().string();
  std::free(folder);
  return file;
}

}  // namespace history
