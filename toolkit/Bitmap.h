// Pixel buffers: Bitmap owns its pixels, PixelView borrows someone else's (a window surface, a bitmap).
#pragma once

#include <cstdint>
#include <vector>

#include "toolkit/Color.h"
#include "toolkit/Geometry.h"

namespace tk {

// Rows of 32-bit pixels, `stride` pixels apart. Bitmaps of text keep coverage in the top byte.
struct PixelView {
  uint32_t* pixels = nullptr;
  int width = 0;
  int height = 0;
  int stride = 0;

  uint32_t* Row(int y) const { return pixels + static_cast<long>(y) * stride; }
  uint32_t At(int x, int y) const { return Row(y)[x]; }
  Rect Bounds() const { return {0, 0, width, height}; }
};

class Bitmap {
 public:
  Bitmap() = default;
  Bitmap(int width, int height, uint32_t fill = 0)
      : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height, fill) {}

  int Width() const { return width_; }
  int Height() const { return height_; }
  Size GetSize() const { return {width_, height_}; }
  bool Empty() const { return pixels_.empty(); }

  uint32_t At(int x, int y) const { return pixels_[Index(x, y)]; }
  void Set(int x, int y, uint32_t pixel) { pixels_[Index(x, y)] = pixel; }
  PixelView View() { return {pixels_.data(), width_, height_, width_}; }
  const uint32_t* Data() const { return pixels_.data(); }

 private:
  size_t Index(int x, int y) const { return static_cast<size_t>(y) * width_ + x; }

  int width_ = 0;
  int height_ = 0;
  std::vector<uint32_t> pixels_;
};

}  // namespace tk
