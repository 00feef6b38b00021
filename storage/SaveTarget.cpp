// The file found at the end of a saved file's links, checked before it is replaced.
#include "storage/SaveTarget.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "storage/FileDescriptor.h"
#include "storage/IoError.h"

namespace storage {

std::optional<ExistingFile> WritableExistingFile(const std::string& path) {
  struct stat status;
  if (lstat(path.c_str(), &status) != 0) {
    if (errno == ENOENT) return std::nullopt;
    throw IoError::FromErrno(errno, path);
  }
  // A folder, a device, a pipe or a link is not ours to put a file in place of. The links on the way
  // were followed and checked already; one that appears now was not.
  if (!S_ISREG(status.st_mode)) throw IoError(kIoAccessDenied);
  return KeptOf(OpenRegularFileToWrite(path), path);
}

}  // namespace storage
