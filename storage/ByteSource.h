// A stream of bytes pulled one at a time, such as the content of an open file.
#pragma once

#include <cstdint>
#include <optional>

namespace storage {

class ByteSource {
 public:
  virtual ~ByteSource() = default;

  // The next byte, or nothing at the end. May throw IoError when reading fails.
  virtual std::optional<uint8_t> NextByte() = 0;
};

}  // namespace storage
