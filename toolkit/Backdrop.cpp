// Replacing a picture's own background, found from its border, by the window's colour.
#include "toolkit/Backdrop.h"

#include <cstdlib>
#include <vector>

#include "toolkit/FloodFill.h"

namespace tk {
namespace {

bool Near(uint32_t a, uint32_t b, int tolerance) {
  for (int shift : {0, 8, 16}) {
    const int difference = static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF);
    if (std::abs(difference) > tolerance) return false;
  }
  return true;
}

// The whole border is a start: a shape that touches one edge must not cut off the ground beyond it.
std::vector<Point> BorderOf(Size size) {
  std::vector<Point> border;
  for (int x = 0; x < size.width; ++x) {
    border.push_back({x, 0});
    border.push_back({x, size.height - 1});
  }
  for (int y = 0; y < size.height; ++y) {
    border.push_back({0, y});
    border.push_back({size.width - 1, y});
  }
  return border;
}

}  // namespace

void PutOnBackdrop(Bitmap& picture, Color backdrop, int tolerance) {
  if (picture.Empty()) return;
  const uint32_t ground = picture.At(0, 0);
  const std::vector<Point> border = BorderOf(picture.GetSize());
  ForEachFilledPixel(
      picture.GetSize(), border, [&](Point p) { return Near(picture.At(p.x, p.y), ground, tolerance); },
      [&](Point p) { picture.Set(p.x, p.y, backdrop.ToPixel()); });
}

}  // namespace tk
