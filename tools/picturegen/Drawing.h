// What drawings share: the drawing function type and a box in a picture.
#pragma once

#include <cairo.h>

#include <functional>

namespace picturegen {

// Draws a whole picture of the given size onto `cr`, whose target is a
// surface of exactly that size.
using DrawFunction = std::function<void(cairo_t* cr, int width, int height)>;

struct Box {
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;

  double Width() const { return right - left; }
  double Height() const { return bottom - top; }
  double CenterX() const { return (left + right) / 2; }
  double CenterY() const { return (top + bottom) / 2; }
};

}  // namespace picturegen
