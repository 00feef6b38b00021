// Catmull-Rom curves turned into cairo Bézier segments.
#include "SmoothOutline.h"

namespace picturegen {

// Emits one cubic Bézier per point, running to its successor, with control points set by the
// neighbours on either side so that adjoining segments share a tangent. Fewer than three points
// add nothing.
void SmoothOutline(cairo_t* cr, const std::vector<Point>& points) {
  const std::size_t n = points.size();
  if (n < 3) return;
  cairo_new_sub_path(cr);
  cairo_move_to(cr, points[0].x, points[0].y);
  for (std::size_t i = 0; i < n; ++i) {
    // Adding n first keeps the unsigned index from wrapping below zero: i = 0 gives n - 1.
    const Point& p0 = points[(i + n - 1) % n];
    const Point& p1 = points[i];
    const Point& p2 = points[(i + 1) % n];
    const Point& p3 = points[(i + 2) % n];
    cairo_curve_to(cr, p1.x + (p2.x - p0.x) / 6, p1.y + (p2.y - p0.y) / 6, p2.x - (p3.x - p1.x) / 6,
                   p2.y - (p3.y - p1.y) / 6, p2.x, p2.y);
  }
  cairo_close_path(cr);
}

}  // namespace picturegen
