// The window's own drawing surface: pen, brush, lines and flood fill whose drawing survives repaints.
#pragma once

#include <functional>

#include "toolkit/Bitmap.h"
#include "toolkit/Canvas.h"
#include "toolkit/DirtyRegion.h"

namespace tk {

enum class FloodFillMode {
  kBorder,   // fill outwards until a pixel of the given colour
  kSurface,  // fill the area that has the given colour
};

class WindowSurface {
 public:
  // The surface keeps its drawing in layout pixels. `snapshot` paints what the window shows now, 1:1
  // into a bitmap of layout pixels, for the flood fill to look at.
  using Snapshot = std::function<void(PixelView)>;
  // `changed` is told the area that each drawing touched.
  using Changed = std::function<void(const Rect& area)>;
  WindowSurface(Size size, Snapshot snapshot, Changed changed);

  // The window's extent changed: what was drawn stays where it is, cut off at the new extent.
  void Resize(Size size);

  void SetPenColor(Color color) { pen_color_ = color; }
  void SetBrushColor(Color color) { brush_color_ = color; }

  void MoveTo(int x, int y) { pen_ = {x, y}; }
  // A one-pixel line from the pen to (x, y): covers its first point and not its last.
  void LineTo(int x, int y);
  void FloodFill(int x, int y, Color color, FloodFillMode mode);

  // Lays what has been drawn over the canvas, each drawn pixel on its device rectangle.
  void ComposeOnto(Canvas& canvas) const;

 private:
  void Plot(int x, int y, Color color);
  // Tells the window what the drawing since the last report touched.
  void ReportTouched();

  Size size_;
  Snapshot snapshot_;
  Changed changed_;
  Bitmap layer_;  // drawn pixels carry 0xFF in the top byte; allocated on the first drawing
  Rect drawn_;    // bounding box of everything drawn so far
  Rect touched_;  // bounding box of the drawing not yet reported
  Color pen_color_ = colors::kBlack;
  Color brush_color_ = colors::kWhite;
  Point pen_;
};

}  // namespace tk
