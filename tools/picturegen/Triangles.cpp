// Triangles on their green squares.
#include "Triangles.h"

#include "CairoBridge.h"

namespace picturegen {
namespace {

// Both factories return functions that work out three corners from the picture size and pass them
// to FillTriangle, which covers the whole surface in green before filling the yellow shape.
constexpr unsigned kTriangleYellow = 0xE8F008;
constexpr unsigned kTriangleGreen = 0x088010;

void FillTriangle(cairo_t* cr, double x0, double y0, double x1, double y1, double x2, double y2) {
  SetSourceHex(cr, kTriangleGreen);
  cairo_paint(cr);
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y1);
  cairo_line_to(cr, x2, y2);
  cairo_close_path(cr);
  SetSourceHex(cr, kTriangleYellow);
  cairo_fill(cr);
}

}  // namespace

DrawFunction TriangleDrawing(Pointing direction) {
  return [direction](cairo_t* cr, int width, int height) {
    // Taken from the width alone but used vertically too. At 40 by 40 it is 4, so the
    // right-pointing triangle has its base at x = 6 and its tip at (36, 20).
    const double margin = width * 0.1;
    const double w = width, h = height;
    // There is no default case, so a new direction needs its own corners here or nothing is drawn,
    // not even the green.
    switch (direction) {
      case Pointing::kRight:
        FillTriangle(cr, margin + 2, margin, w - margin, h / 2, margin + 2, h - margin);
        break;
      case Pointing::kDown:
        FillTriangle(cr, margin, margin + 2, w - margin, margin + 2, w / 2, h - margin);
        break;
      case Pointing::kUp:
        FillTriangle(cr, w / 2, margin, w - margin, h - margin - 2, margin, h - margin - 2);
        break;
    }
  };
}

DrawFunction ColumnPointerDrawing() {
  return [](cairo_t* cr, int width, int height) {
    const double w = width, h = height;
    FillTriangle(cr, w / 2, h * 0.18, w * 0.84, h * 0.8, w * 0.16, h * 0.8);
  };
}

}  // namespace picturegen
