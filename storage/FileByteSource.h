// The bytes of an open file, read through a buffer, up to a limit.
#pragma once

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>

#include "storage/ByteSource.h"

namespace storage {

// Thrown when a byte past the limit of a FileByteSource is asked for and the
// file has one.
class ByteLimitReached : public std::runtime_error {
 public:
  ByteLimitReached() : std::runtime_error("the file is longer than the read limit") {}
};

class FileByteSource : public ByteSource {
 public:
  // Reads at most `limit` bytes from `fd`, which stays owned by the caller;
  // `path` names the file in the errors.
  FileByteSource(int fd, const std::string& path, std::size_t limit)
      : fd_(fd), path_(path), limit_(limit) {}

  // Throws IoError when reading fails, and ByteLimitReached for a byte past the
  // limit.
  std::optional<uint8_t> NextByte() override;

 private:
  static constexpr std::size_t kBufferSize = 4096;

  // False at the end of the file.
  bool Refill();

  int fd_;
  std::string path_;
  std::size_t limit_;
  std::size_t delivered_ = 0;
  std::array<uint8_t, kBufferSize> buffer_;
  std::size_t filled_ = 0;
  std::size_t position_ = 0;
};

}  // namespace storage
