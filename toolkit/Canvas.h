// Drawing onto the screen's pixels in layout coordinates: fills, bitmaps and text coverage placed by
// the screen's rounding rule, everything clipped to the target and to the area being painted.
#pragma once

#include "toolkit/Bitmap.h"
#include "toolkit/ScreenScale.h"

namespace tk {

class Canvas {
 public:
  // Draws 1:1: the target's pixels are layout pixels.
  explicit Canvas(PixelView target);
  // `target` holds device pixels, which `scale` maps the layout onto.
  Canvas(PixelView target, const ScreenScale& scale);

  const ScreenScale& Scale() const { return scale_; }
  double Factor() const { return scale_.Factor(); }
  Rect DeviceBounds() const { return target_.Bounds(); }
  // A canvas that draws only inside `area` (layout pixels) as well.
  Canvas ClippedTo(const Rect& area) const;
  // The same, for an area given in device pixels.
  Canvas ClippedToDevice(const Rect& device_area) const;

  // Rectangles in layout pixels, covering exactly their device rectangles.
  void Fill(const Rect& rect, Color color);
  // Outline of a rectangle, `width` layout pixels wide, inside it.
  void Frame(const Rect& rect, Color color, int width = 1);
  void FillDevice(const Rect& device_rect, Color color);

  // Bitmaps are made at the screen's resolution already: only their place is mapped.
  // Copies `bitmap` with its top-left corner at `at`, cut off at `clip`.
  void DrawBitmap(const Bitmap& bitmap, Point at, const Rect& clip);
  // Blends `color` through the coverage in the top byte of `coverage`, cut off at `clip`.
  void DrawCoverage(const Bitmap& coverage, Point at, Color color, const Rect& clip);
  void DrawCoverageAtDevice(const Bitmap& coverage, Point device_at, Color color, const Rect& clip);

 private:
  // The device pixels that `layout_rect` may paint.
  Rect Clip(const Rect& layout_rect) const { return ClipDevice(scale_.ToDevice(layout_rect)); }
  Rect ClipDevice(const Rect& device_rect) const { return device_rect.Intersect(clip_); }

  PixelView target_;
  ScreenScale scale_;
  Rect clip_;  // device pixels
};

}  // namespace tk
