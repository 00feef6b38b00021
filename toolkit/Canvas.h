// Drawing onto a pixel view: fills, bitmaps and text coverage, everything clipped to the target first.
#pragma once

#include "toolkit/Bitmap.h"

namespace tk {

class Canvas {
 public:
  explicit Canvas(PixelView target) : target_(target) {}

  PixelView Target() const { return target_; }

  void Fill(const Rect& rect, Color color);
  // Copies `bitmap` with its top-left corner at `at`, cut off at `clip`.
  void DrawBitmap(const Bitmap& bitmap, Point at, const Rect& clip);
  // Blends `color` through the coverage in the top byte of `coverage`, cut off at `clip`.
  void DrawCoverage(const Bitmap& coverage, Point at, Color color, const Rect& clip);
  // Outline of a rectangle, one pixel wide, inside it.
  void Frame(const Rect& rect, Color color);

 private:
  Rect Clip(const Rect& rect) const { return rect.Intersect(target_.Bounds()); }

  PixelView target_;
};

}  // namespace tk
