// Replacing a picture's own background, found from its border, by the window's colour.
#include "toolkit/Backdrop.h"

#include <cstdlib>
#include <vector>

namespace tk {
namespace {

bool Near(uint32_t a, uint32_t b, int tolerance) {
  for (int shift : {0, 8, 16}) {
    const int difference = static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF);
    if (std::abs(difference) > tolerance) return false;
  }
  return true;
}

}  // namespace

void PutOnBackdrop(Bitmap& picture, Color backdrop, int tolerance) {
  if (picture.Empty()) return;
  const int width = picture.Width();
  const int height = picture.Height();
  const uint32_t ground = picture.At(0, 0);
  std::vector<bool> seen(static_cast<size_t>(width) * height);
  std::vector<Point> pending;
  auto visit = [&](int x, int y) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    const size_t index = static_cast<size_t>(y) * width + x;
    if (seen[index] || !Near(picture.At(x, y), ground, tolerance)) return;
    seen[index] = true;
    pending.push_back({x, y});
  };
  for (int x = 0; x < width; ++x) {
    visit(x, 0);
    visit(x, height - 1);
  }
  for (int y = 0; y < height; ++y) {
    visit(0, y);
    visit(width - 1, y);
  }
  while (!pending.empty()) {
    const Point p = pending.back();
    pending.pop_back();
    picture.Set(p.x, p.y, backdrop.ToPixel());
    visit(p.x + 1, p.y);
    visit(p.x - 1, p.y);
    visit(p.x, p.y + 1);
    visit(p.x, p.y - 1);
  }
}

}  // namespace tk
