// Closed outlines drawn as smooth curves through a list of points.
#pragma once

#include <cairo.h>

#include <vector>

namespace picturegen {

struct Point {
  double x = 0;
  double y = 0;
};

// Adds a closed Catmull-Rom curve through `points` to the current path.
void SmoothOutline(cairo_t* cr, const std::vector<Point>& points);

}  // namespace picturegen
