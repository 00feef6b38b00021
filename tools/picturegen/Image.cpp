// The RGBA picture and its brightness measure.
#include "Image.h"

namespace picturegen {

// Allocates pictures as zeroed bytes, which is transparent black, and averages their colour
// channels without regard to alpha, so transparent pixels count as much as opaque ones.
Image::Image(int width, int height)
    : width_(width), height_(height), rgba_(static_cast<std::size_t>(width) * height * 4, 0) {}

double MeanBrightness(const Image& image) {
  double sum = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const std::uint8_t* p = image.Pixel(x, y);
      sum += (p[0] + p[1] + p[2]) / 3.0;
    }
  }
  const double count = static_cast<double>(image.width()) * image.height();
  // A picture without pixels gives 0 instead of dividing by zero.
  return count > 0 ? sum / count : 0;
}

}  // namespace picturegen
