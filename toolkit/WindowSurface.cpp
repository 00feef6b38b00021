// Lines and a border- or surface-mode flood fill kept in a layer of their own.
#include "toolkit/WindowSurface.h"

#include <cstdlib>
#include <span>
#include <utility>

#include "toolkit/FloodFill.h"

namespace tk {
namespace {

// Tells a drawn black pixel, 0xFF000000, from an untouched one, 0, which lets what lies beneath
// show through.
constexpr uint32_t kDrawn = 0xFF000000u;

}  // namespace

WindowSurface::WindowSurface(Size size, Snapshot snapshot, Changed changed)
    : size_(size), snapshot_(std::move(snapshot)), changed_(std::move(changed)) {}

void WindowSurface::Resize(Size size) {
  if (size == size_) return;
  if (!layer_.Empty()) {
    Bitmap resized(size.width, size.height);
    // Everything outside drawn_ is undrawn, so copying the part of that box inside the new extent
    // keeps the whole drawing.
    const Rect kept = drawn_.Intersect({0, 0, size.width, size.height});
    for (int y = kept.top; y < kept.Bottom(); ++y) {
      for (int x = kept.left; x < kept.Right(); ++x) resized.Set(x, y, layer_.At(x, y));
    }
    layer_ = std::move(resized);
    drawn_ = kept;
  }
  size_ = size;
}

void WindowSurface::Plot(int x, int y, Color color) {
  if (x < 0 || y < 0 || x >= size_.width || y >= size_.height) return;
  if (layer_.Empty()) layer_ = Bitmap(size_.width, size_.height);
  layer_.Set(x, y, kDrawn | color.ToPixel());
  drawn_ = Union(drawn_, {x, y, 1, 1});
  touched_ = Union(touched_, {x, y, 1, 1});
}

// The exchange empties touched_ before changed_ runs, so the next report starts from nothing.
void WindowSurface::ReportTouched() { changed_(std::exchange(touched_, Rect{})); }

void WindowSurface::LineTo(int x, int y) {
  // Bresenham from the pen, leaving out the end point.
  int cx = pen_.x;
  int cy = pen_.y;
  const int dx = std::abs(x - cx);
  const int dy = -std::abs(y - cy);
  const int sx = cx < x ? 1 : -1;
  const int sy = cy < y ? 1 : -1;
  int error = dx + dy;
  // From (0,0) to (3,1), dx is 3, dy is -1 and error starts at 2. The loop plots (0,0), (1,0) and
  // (2,1), then stops on reaching (3,1). Points outside the surface are still walked, but Plot
  // drops them.
  while (cx != x || cy != y) {
    Plot(cx, cy, pen_color_);
    const int twice = 2 * error;
    if (twice >= dy) {
      error += dy;
      cx += sx;
    }
    if (twice <= dx) {
      error += dx;
      cy += sy;
    }
  }
  // The next line starts on the point left out here, so joined lines neither gap nor plot their
  // joint twice.
  pen_ = {x, y};
  ReportTouched();
}

void WindowSurface::FloodFill(int x, int y, Color color, FloodFillMode mode) {
  if (x < 0 || y < 0 || x >= size_.width || y >= size_.height) return;
  Bitmap shown(size_.width, size_.height);
  // The fill tests this picture while Plot writes to layer_, so pixels already filled cannot
  // change which others qualify.
  snapshot_(shown.View());
  const uint32_t key = color.ToPixel();
  auto fillable = [&](int px, int py) {
    const uint32_t pixel = shown.At(px, py) & 0xFFFFFF;
    return mode == FloodFillMode::kBorder ? pixel != key : pixel == key;
  };
  // A start on the border colour, or in surface mode off the given colour, draws and reports
  // nothing.
  if (!fillable(x, y)) return;
  const Point start{x, y};
  ForEachFilledPixel(
      size_, std::span(&start, 1), [&](Point p) { return fillable(p.x, p.y); },
      [&](Point p) { Plot(p.x, p.y, brush_color_); });
  ReportTouched();
}

void WindowSurface::ComposeOnto(Canvas& canvas) const {
  const Rect area = drawn_.Intersect({0, 0, size_.width, size_.height});
  for (int y = area.top; y < area.Bottom(); ++y) {
    // Runs of one colour are filled at once: a line is one fill, not one per pixel.
    int x = area.left;
    while (x < area.Right()) {
      const uint32_t pixel = layer_.At(x, y);
      int end = x + 1;
      while (end < area.Right() && layer_.At(end, y) == pixel) ++end;
      if (pixel & kDrawn) canvas.Fill({x, y, end - x, 1}, Color::FromPixel(pixel));
      x = end;
    }
  }
}

}  // namespace tk
