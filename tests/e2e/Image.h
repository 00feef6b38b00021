// A screenshot in memory: 8-bit RGB pixels read from a binary PPM file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <ostream>
#include <vector>

#include "tests/e2e/Geometry.h"

namespace e2e {

struct Rgb {
  uint8_t r = 0;
  uint8_t g = 0;
  uint8_t b = 0;

  static constexpr Rgb FromHex(uint32_t hex) {
    return {static_cast<uint8_t>(hex >> 16), static_cast<uint8_t>(hex >> 8), static_cast<uint8_t>(hex)};
  }
  bool operator==(const Rgb&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Rgb& colour);

class Image {
 public:
  Image(Size size, std::vector<Rgb> pixels);

  Size GetSize() const { return size_; }
  Rgb At(Point p) const { return pixels_[static_cast<size_t>(p.y) * size_.width + p.x]; }
  bool Contains(Rect r) const {
    return r.left >= 0 && r.top >= 0 && r.Right() <= size_.width && r.Bottom() <= size_.height;
  }

 private:
  Size size_;
  std::vector<Rgb> pixels_;
};

// Reads a binary PPM (P6) file with 8 or 16 bits per sample; throws on anything else.
Image ReadPpm(const std::filesystem::path& path);

}  // namespace e2e
