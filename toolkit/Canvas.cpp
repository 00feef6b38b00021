// Clipped fills and copies on 32-bit pixels, placed by the screen's rounding rule.
#include "toolkit/Canvas.h"

#include <algorithm>

namespace tk {
namespace {

// Mixes each channel as a weighted mean, where alpha 0 keeps `under` and 255 gives `over`. Adding
// 127 before the division rounds to the nearest value: 0 under 200 at alpha 128 is (25600 + 127) /
// 255 = 100.
uint32_t Blend(uint32_t under, Color over, uint32_t alpha) {
  const Color u = Color::FromPixel(under);
  auto mix = [alpha](uint8_t a, uint8_t b) {
    return static_cast<uint8_t>((a * (255 - alpha) + b * alpha + 127) / 255);
  };
  return Color{mix(u.r, over.r), mix(u.g, over.g), mix(u.b, over.b)}.ToPixel();
}

}  // namespace

Canvas::Canvas(PixelView target)
    : Canvas(target, ScreenScale::WithFactor(1.0, {target.width, target.height})) {}

Canvas::Canvas(PixelView target, const ScreenScale& scale)
    : target_(target), scale_(scale), clip_(target.Bounds()) {}

Canvas Canvas::ClippedTo(const Rect& area) const {
  Canvas clipped = *this;
  // Clip intersects with the clip copied from this canvas, so nested calls can narrow the area but
  // never widen it past the target.
  clipped.clip_ = Clip(area);
  return clipped;
}

Canvas Canvas::ClippedToDevice(const Rect& device_area) const {
  Canvas clipped = *this;
  clipped.clip_ = ClipDevice(device_area);
  return clipped;
}

void Canvas::Fill(const Rect& rect, Color color) { FillDevice(scale_.ToDevice(rect), color); }

void Canvas::FillDevice(const Rect& device_rect, Color color) {
  const Rect area = ClipDevice(device_rect);
  const uint32_t pixel = color.ToPixel();
  for (int y = area.top; y < area.Bottom(); ++y) {
    uint32_t* row = target_.Row(y);
    std::fill(row + area.left, row + area.Right(), pixel);
  }
}

void Canvas::DrawBitmap(const Bitmap& bitmap, Point at, const Rect& clip) {
  const Point device_at = scale_.ToDevice(at);
  // The bitmap's size stays unscaled. The intersection also keeps the row and column offsets below
  // inside the bitmap: placed at device x 10 and clipped from x 14, copying starts at its column
  // 4.
  const Rect area = Clip(clip).Intersect({device_at.x, device_at.y, bitmap.Width(), bitmap.Height()});
  for (int y = area.top; y < area.Bottom(); ++y) {
    const uint32_t* source = bitmap.Data() + static_cast<size_t>(y - device_at.y) * bitmap.Width();
    std::copy(source + (area.left - device_at.x), source + (area.Right() - device_at.x),
              target_.Row(y) + area.left);
  }
}

void Canvas::DrawCoverage(const Bitmap& coverage, Point at, Color color, const Rect& clip) {
  DrawCoverageAtDevice(coverage, scale_.ToDevice(at), color, clip);
}

void Canvas::DrawCoverageAtDevice(const Bitmap& coverage, Point at, Color color, const Rect& clip) {
  const Rect area = Clip(clip).Intersect({at.x, at.y, coverage.Width(), coverage.Height()});
  const uint32_t solid = color.ToPixel();
  for (int y = area.top; y < area.Bottom(); ++y) {
    uint32_t* row = target_.Row(y);
    for (int x = area.left; x < area.Right(); ++x) {
      const uint32_t alpha = coverage.At(x - at.x, y - at.y) >> 24;
      // Full coverage needs no mixing and zero coverage leaves the pixel alone, so just the partly
      // covered edges pay for a blend.
      if (alpha == 255) {
        row[x] = solid;
      } else if (alpha != 0) {
        row[x] = Blend(row[x], color, alpha);
      }
    }
  }
}

// The four strips overlap at the corners, which is harmless because Fill overwrites rather than
// blends. Each strip is mapped to device pixels on its own.
void Canvas::Frame(const Rect& rect, Color color, int width) {
  Fill({rect.left, rect.top, rect.width, width}, color);
  Fill({rect.left, rect.Bottom() - width, rect.width, width}, color);
  Fill({rect.left, rect.top, width, rect.height}, color);
  Fill({rect.Right() - width, rect.top, width, rect.height}, color);
}

}  // namespace tk
