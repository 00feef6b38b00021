// Buffered reading of an open file, one byte at a time, up to a limit.
#include "storage/FileByteSource.h"

#include <unistd.h>

#include <cerrno>

#include "storage/IoError.h"

namespace storage {

std::optional<uint8_t> FileByteSource::NextByte() {
  if (position_ == filled_ && !Refill()) return std::nullopt;
  // Checked only once a byte is there, so that a file of exactly `limit_`
  // bytes still reads to its end.
  if (delivered_ == limit_) throw ByteLimitReached();
  ++delivered_;
  return buffer_[position_++];
}

bool FileByteSource::Refill() {
  ssize_t count;
  do {
    count = read(fd_, buffer_.data(), buffer_.size());
  } while (count < 0 && errno == EINTR);
  if (count < 0) throw IoError::FromErrno(errno, path_);
  filled_ = static_cast<std::size_t>(count);
  position_ = 0;
  return count > 0;
}

}  // namespace storage
