// Checking the file a save replaces, before anything changes.
#include "storage/ExistingFile.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>

#include "storage/FileDescriptor.h"
#include "storage/IoError.h"

namespace storage {
namespace {

constexpr mode_t kPermissionBits = 0777;

}  // namespace

std::optional<ExistingFile> WritableExistingFile(const std::string& path) {
  struct stat status;
  if (stat(path.c_str(), &status) != 0) {
    if (errno == ENOENT) return std::nullopt;
    throw IoError::FromErrno(errno, path);
  }
  // A folder, a device or a pipe is no score file: a save never puts one of ours in its place.
  if (!S_ISREG(status.st_mode)) throw IoError(kIoAccessDenied);
  // Opening it for writing, without truncating, asks the kernel itself, so modes, ACLs, read-only
  // mounts and immutable files all count. O_NONBLOCK: should a pipe have taken the file's place
  // meanwhile, the open fails at once instead of waiting for a reader.
  FileDescriptor file(open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (!file.IsOpen()) throw IoError::FromErrno(errno, path);
  if (fstat(file.Get(), &status) != 0) throw IoError::FromErrno(errno, path);
  if (!S_ISREG(status.st_mode)) throw IoError(kIoAccessDenied);
  return ExistingFile{status.st_mode & kPermissionBits, status.st_uid, status.st_gid};
}

}  // namespace storage
