// Buffered reading of an open file, one byte at a time.
#include "storage/FileByteSource.h"

#include <unistd.h>

#include <cerrno>

#include "storage/IoError.h"

std::optional<uint8_t> FileByteSource::NextByte() {
  if (position_ == filled_) {
    ssize_t count;
    do {
      count = read(fd_, buffer_.data(), buffer_.size());
    } while (count < 0 && errno == EINTR);
    if (count < 0) throw IoError::FromErrno(errno, path_);
    if (count == 0) return std::nullopt;
    filled_ = static_cast<std::size_t>(count);
    position_ = 0;
  }
  return buffer_[position_++];
}
