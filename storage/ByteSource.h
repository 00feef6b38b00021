// A stream of bytes pulled one at a time, such as the content of an open file.
#ifndef STORAGE_BYTESOURCE_H_
#define STORAGE_BYTESOURCE_H_

#include <cstdint>
#include <optional>

class ByteSource {
 public:
  virtual ~ByteSource() = default;

  // The next byte, or nothing at the end. May throw IoError when reading fails.
  virtual std::optional<uint8_t> NextByte() = 0;
};

#endif  // STORAGE_BYTESOURCE_H_
