// Closing an owned file descriptor.
#include "storage/FileDescriptor.h"

#include <unistd.h>

#include <cerrno>
#include <utility>

namespace storage {

FileDescriptor::FileDescriptor(FileDescriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

FileDescriptor& FileDescriptor::operator=(FileDescriptor&& other) noexcept {
  if (this != &other) {
    if (IsOpen()) close(fd_);
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

FileDescriptor::~FileDescriptor() {
  if (IsOpen()) close(fd_);
}

int FileDescriptor::Close() {
  // Linux releases the descriptor even when close fails, so it is never
  // closed twice.
  const int result = close(fd_);
  fd_ = -1;
  return result == 0 ? 0 : errno;
}

}  // namespace storage
