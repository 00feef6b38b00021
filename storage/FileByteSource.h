// The bytes of an open file, read through a buffer.
#ifndef STORAGE_FILEBYTESOURCE_H_
#define STORAGE_FILEBYTESOURCE_H_

#include <array>
#include <cstddef>
#include <string>

#include "storage/ByteSource.h"

class FileByteSource : public ByteSource {
 public:
  // Reads from `fd`, which stays owned by the caller; `path` names the file in
  // the errors.
  FileByteSource(int fd, const std::string& path) : fd_(fd), path_(path) {}

  // Throws IoError when reading fails.
  std::optional<uint8_t> NextByte() override;

 private:
  static constexpr std::size_t kBufferSize = 4096;

  int fd_;
  std::string path_;
  std::array<uint8_t, kBufferSize> buffer_;
  std::size_t filled_ = 0;
  std::size_t position_ = 0;
};

#endif  // STORAGE_FILEBYTESOURCE_H_
