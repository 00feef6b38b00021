// Clipped fills and copies on 32-bit pixels.
#include "toolkit/Canvas.h"

#include <algorithm>

namespace tk {
namespace {

uint32_t Blend(uint32_t under, Color over, uint32_t alpha) {
  const Color u = Color::FromPixel(under);
  auto mix = [alpha](uint8_t a, uint8_t b) {
    return static_cast<uint8_t>((a * (255 - alpha) + b * alpha + 127) / 255);
  };
  return Color{mix(u.r, over.r), mix(u.g, over.g), mix(u.b, over.b)}.ToPixel();
}

}  // namespace

void Canvas::Fill(const Rect& rect, Color color) {
  const Rect area = Clip(rect);
  const uint32_t pixel = color.ToPixel();
  for (int y = area.top; y < area.Bottom(); ++y) {
    uint32_t* row = target_.Row(y);
    std::fill(row + area.left, row + area.Right(), pixel);
  }
}

void Canvas::DrawBitmap(const Bitmap& bitmap, Point at, const Rect& clip) {
  const Rect area = Clip(clip).Intersect({at.x, at.y, bitmap.Width(), bitmap.Height()});
  for (int y = area.top; y < area.Bottom(); ++y) {
    const uint32_t* source = bitmap.Data() + static_cast<size_t>(y - at.y) * bitmap.Width();
    std::copy(source + (area.left - at.x), source + (area.Right() - at.x), target_.Row(y) + area.left);
  }
}

void Canvas::DrawCoverage(const Bitmap& coverage, Point at, Color color, const Rect& clip) {
  const Rect area = Clip(clip).Intersect({at.x, at.y, coverage.Width(), coverage.Height()});
  const uint32_t solid = color.ToPixel();
  for (int y = area.top; y < area.Bottom(); ++y) {
    uint32_t* row = target_.Row(y);
    for (int x = area.left; x < area.Right(); ++x) {
      const uint32_t alpha = coverage.At(x - at.x, y - at.y) >> 24;
      if (alpha == 255) {
        row[x] = solid;
      } else if (alpha != 0) {
        row[x] = Blend(row[x], color, alpha);
      }
    }
  }
}

void Canvas::Frame(const Rect& rect, Color color) {
  Fill({rect.left, rect.top, rect.width, 1}, color);
  Fill({rect.left, rect.Bottom() - 1, rect.width, 1}, color);
  Fill({rect.left, rect.top, 1, rect.height}, color);
  Fill({rect.Right() - 1, rect.top, 1, rect.height}, color);
}

}  // namespace tk
