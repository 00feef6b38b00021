// The slab: green corners, four bevels, a face lighter to the lower left.
#include "ButtonFace.h"

#include <cmath>
#include <initializer_list>
#include <utility>

#include "CairoBridge.h"
#include "FaceGrain.h"

namespace picturegen {
namespace {

// Paints a button in layers, each over the last: corner colour, bevels, face gradient, grain,
// legend. ButtonDrawing returns that sequence as a function which takes its size when called, and
// ButtonFaceBox supplies the inner box that all steps after the corner colour share. The order
// matters, because the grain has to lie on the finished face but under the legend.
constexpr unsigned kCornerGreen = 0x063A0A;
constexpr unsigned kUpperBevel = 0x8A4684;
constexpr unsigned kLeftBevel = 0x74397A;
constexpr unsigned kRightEdge = 0x35104F;
constexpr unsigned kLowerEdge = 0x100226;
// Around #4B4494 on average; light comes from the lower left.
constexpr unsigned kFaceLight = 0x5A52A8;
constexpr unsigned kFaceDark = 0x3E3782;

constexpr double kCornerRadius = 9;
constexpr double kBevelTop = 4;
constexpr double kBevelLeft = 4;
constexpr double kBevelRight = 4;
constexpr double kBevelBottom = 5;
constexpr int kGrainAmplitude = 7;

// Four quarter arcs, clockwise from the top right; cairo joins them with the straight sides. The
// new sub-path keeps a line from being drawn in from an earlier current point.
void RoundedRect(cairo_t* cr, const Box& box, double radius) {
  constexpr double kQuarter = M_PI / 2;
  cairo_new_sub_path(cr);
  cairo_arc(cr, box.right - radius, box.top + radius, radius, -kQuarter, 0);
  cairo_arc(cr, box.right - radius, box.bottom - radius, radius, 0, kQuarter);
  cairo_arc(cr, box.left + radius, box.bottom - radius, radius, kQuarter, 2 * kQuarter);
  cairo_arc(cr, box.left + radius, box.top + radius, radius, 2 * kQuarter, 3 * kQuarter);
  cairo_close_path(cr);
}

// Needs an empty path on entry: the first cairo_line_to then acts as a move. cairo_fill clears the
// path again for the next polygon.
void FillPolygon(cairo_t* cr, std::initializer_list<std::pair<double, double>> points, unsigned rgb) {
  for (const auto& [x, y] : points) cairo_line_to(cr, x, y);
  cairo_close_path(cr);
  SetSourceHex(cr, rgb);
  cairo_fill(cr);
}

// Each bevel is painted over the one before it, so neighbouring bevels meet on
// their diagonals without a seam of background between them.
void DrawBevels(cairo_t* cr, const Box& outer, const Box& face) {
  const double l = outer.left, t = outer.top, r = outer.right, b = outer.bottom;
  cairo_save(cr);
  RoundedRect(cr, outer, kCornerRadius);
  // Keeps the bevels inside the rounded outline, so the corner colour painted earlier stays
  // visible outside it. The restore at the end lifts the clip.
  cairo_clip(cr);
  // Fills everything with the lower edge's colour; the polygons that follow leave it showing only
  // in the strip below the face.
  SetSourceHex(cr, kLowerEdge);
  cairo_paint(cr);
  FillPolygon(cr, {{l, t}, {r, t}, {r, b}, {face.right, face.bottom}, {face.left, face.bottom}, {l, b}},
              kRightEdge);
  FillPolygon(
      cr,
      {{l, t}, {r, t}, {face.right, face.top}, {face.left, face.top}, {face.left, face.bottom}, {l, b}},
      kLeftBevel);
  FillPolygon(cr, {{l, t}, {r, t}, {face.right, face.top}, {face.left, face.top}}, kUpperBevel);
  cairo_restore(cr);
}

void DrawFace(cairo_t* cr, const Box& face) {
  // Offset 0 is the lower left corner and offset 1 the upper right, so the light stop comes first.
  PatternPtr light(cairo_pattern_create_linear(face.left, face.bottom, face.right, face.top));
  AddStopHex(light.get(), 0, kFaceLight);
  AddStopHex(light.get(), 1, kFaceDark);
  // The radius shrinks by the bevel width, 9 - 4 = 5, so the face's corners run parallel to the
  // outer ones.
  RoundedRect(cr, face, kCornerRadius - kBevelLeft);
  cairo_set_source(cr, light.get());
  cairo_fill(cr);
}

// The target must be an image surface, since the mask takes its size from it. The mask repeats the
// outline DrawFace used, so change both radii together.
void GrainFace(cairo_t* cr, const Box& face, std::uint32_t seed) {
  cairo_surface_t* target = cairo_get_target(cr);
  SurfacePtr mask(cairo_image_surface_create(CAIRO_FORMAT_A8, cairo_image_surface_get_width(target),
                                             cairo_image_surface_get_height(target)));
  ContextPtr mask_cr = NewContext(mask.get());
  RoundedRect(mask_cr.get(), face, kCornerRadius - kBevelLeft);
  cairo_fill(mask_cr.get());
  AddGrain(target, mask.get(), seed, kGrainAmplitude);
}

}  // namespace

// A 55 × 54 key gets a face from (4, 4) to (51, 49); the bottom bevel is one pixel deeper than the
// others.
Box ButtonFaceBox(int width, int height) {
  return {kBevelLeft, kBevelTop, width - kBevelRight, height - kBevelBottom};
}

DrawFunction ButtonDrawing(std::uint32_t grain_seed, LegendPainter legend) {
  // Captures by value, so the returned function stays valid after this call and can be run again
  // with the same seed.
  return [grain_seed, legend](cairo_t* cr, int width, int height) {
    SetSourceHex(cr, kCornerGreen);
    cairo_paint(cr);
    const Box outer{0, 0, static_cast<double>(width), static_cast<double>(height)};
    const Box face = ButtonFaceBox(width, height);
    DrawBevels(cr, outer, face);
    DrawFace(cr, face);
    GrainFace(cr, face, grain_seed);
    legend(cr, face);
  };
}

}  // namespace picturegen
