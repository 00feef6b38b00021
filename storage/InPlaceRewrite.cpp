// The save for a read-only folder: the file's own bytes are overwritten.
#include "storage/InPlaceRewrite.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>

#include "storage/FileDescriptor.h"
#include "storage/IoError.h"
#include "storage/ScoreFileLimits.h"

namespace storage {
namespace {

// The content, padded with blanks to the old length when that is longer.
std::string PaddedContent(std::string_view content, std::size_t old_length) {
  std::string padded(content);
  if (old_length > padded.size()) padded.resize(old_length, ' ');
  return padded;
}

void WriteAll(int fd, std::string_view bytes, const std::string& path) {
  while (!bytes.empty()) {
    const ssize_t count = write(fd, bytes.data(), bytes.size());
    if (count < 0) {
      if (errno == EINTR) continue;
      throw IoError::FromErrno(errno, path);
    }
    bytes.remove_prefix(static_cast<std::size_t>(count));
  }
}

}  // namespace

void RewriteFileInPlace(const std::string& path, std::string_view content) {
  FileDescriptor file(open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (!file.IsOpen()) throw IoError::FromErrno(errno, path);
  struct stat status;
  if (fstat(file.Get(), &status) != 0) throw IoError::FromErrno(errno, path);
  if (!S_ISREG(status.st_mode)) throw IoError(kIoAccessDenied);
  auto old_length = static_cast<std::size_t>(status.st_size);
  // Padding a file that has grown huge since it was read would keep the window waiting: it is
  // emptied first instead.
  if (old_length > kScoreFileReadLimit) {
    if (ftruncate(file.Get(), 0) != 0) throw IoError::FromErrno(errno, path);
    old_length = 0;
  }
  WriteAll(file.Get(), PaddedContent(content, old_length), path);
  if (ftruncate(file.Get(), static_cast<off_t>(content.size())) != 0)
    throw IoError::FromErrno(errno, path);
  if (fsync(file.Get()) != 0) throw IoError::FromErrno(errno, path);
  if (const int error = file.Close()) throw IoError::FromErrno(error, path);
}

}  // namespace storage
