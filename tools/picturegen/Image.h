// An RGBA picture with straight alpha, the form every step hands on.
#pragma once

#include <cstdint>
#include <vector>

namespace picturegen {

class Image {
 public:
  Image() = default;
  Image(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }

  // Four bytes, red, green, blue, alpha; rows run top to bottom.
  std::uint8_t* Pixel(int x, int y) { return &rgba_[Offset(x, y)]; }
  const std::uint8_t* Pixel(int x, int y) const { return &rgba_[Offset(x, y)]; }

 private:
  std::size_t Offset(int x, int y) const { return (static_cast<std::size_t>(y) * width_ + x) * 4; }

  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint8_t> rgba_;
};

// Mean of (R + G + B) / 3 over all pixels, the measure the pressed look is
// tuned to.
double MeanBrightness(const Image& image);

}  // namespace picturegen
