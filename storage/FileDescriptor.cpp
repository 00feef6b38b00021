// Opening, writing, closing and locking an owned file descriptor.
#include "storage/FileDescriptor.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <thread>
#include <utility>

#include "storage/IoError.h"

namespace storage {

// Owns a descriptor by the rule that a negative number means nothing to close: a move and Close
// both leave -1 behind, so the destructor skips them. Failures come back as errno values, until
// OpenRegularFileToWrite turns them into IoError.
FileDescriptor::FileDescriptor(FileDescriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

FileDescriptor& FileDescriptor::operator=(FileDescriptor&& other) noexcept {
  // Without this check a self-move would close the descriptor and then keep its stale number.
  if (this != &other) {
    if (IsOpen()) close(fd_);
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

FileDescriptor::~FileDescriptor() {
  if (IsOpen()) close(fd_);
}

int FileDescriptor::WriteAll(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t count = write(fd_, bytes.data(), bytes.size());
    if (count < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    // After a short write only the rest goes round again: 4 of 10 bytes taken leaves 6.
    bytes.remove_prefix(static_cast<std::size_t>(count));
  }
  return 0;
}

int FileDescriptor::Close() {
  // Linux releases the descriptor even when close fails, so it is never
  // closed twice.
  const int result = close(fd_);
  fd_ = -1;
  return result == 0 ? 0 : errno;
}

int FileDescriptor::Lock(const WhileWaiting& while_waiting) {
  constexpr std::chrono::milliseconds kPoll{20};
  const auto deadline = std::chrono::steady_clock::now() + kLockPatience;
  while (flock(fd_, LOCK_EX | LOCK_NB) != 0) {
    if (errno != EWOULDBLOCK && errno != EINTR) return errno;
    // Checked only after a failed try, so the lock is tried at least once.
    if (std::chrono::steady_clock::now() >= deadline) return EWOULDBLOCK;
    if (while_waiting) while_waiting();
    std::this_thread::sleep_for(kPoll);
  }
  return 0;
}

OpenedFile OpenRegularFile(const std::string& path, int flags) {
  OpenedFile opened{FileDescriptor(open(path.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC))};
  if (!opened.file.IsOpen()) {
    opened.error = errno;
  } else if (fstat(opened.file.Get(), &opened.status) != 0) {
    // Read before the assignment below, whose close may change errno.
    opened.error = errno;
    opened.file = FileDescriptor(-1);
  } else if (!S_ISREG(opened.status.st_mode)) {
    // The error stays 0 here, so a closed file without an error tells callers that something other
    // than a regular file was opened.
    opened.file = FileDescriptor(-1);
  }
  return opened;
}

OpenedFile OpenRegularFileToWrite(const std::string& path) {
  OpenedFile opened = OpenRegularFile(path, O_WRONLY | O_NOFOLLOW);
  if (opened.error != 0) throw IoError::FromErrno(opened.error == ELOOP ? EACCES : opened.error, path);
  if (!opened.file.IsOpen()) throw IoError(kIoAccessDenied);
  return opened;
}

}  // namespace storage
