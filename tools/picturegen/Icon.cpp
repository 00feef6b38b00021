// A friendly sun with rays, eyes and a smile, drawn on a 32 × 32 grid with alpha.
#include "Icon.h"

#include <cairo-svg.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "CairoBridge.h"

namespace picturegen {
namespace {

// Draws one sun with cairo and delivers it either as pixels or as an SVG file. Both ways run
// through Sun, whose coordinates are units of the kIconSize grid, so a change to the drawing
// reaches every size. Only DrawIcon scales; the SVG surface is created at grid size. Rays go down
// first, because the face must cover their inner ends.
constexpr int kRays = 12;

void Rays(cairo_t* cr, double c) {
  for (int ray = 0; ray < kRays; ++ray) {
    const double angle = ray * 2 * M_PI / kRays;
    // Half the width of a ray's base, as an angle: 180 / 12 * 0.55 = 8.25 degrees. Each ray takes
    // 16.5 of its 30 degrees and leaves a gap of 13.5.
    const double spread = M_PI / kRays * 0.55;
    cairo_move_to(cr, c + 10 * std::cos(angle - spread), c + 10 * std::sin(angle - spread));
    cairo_line_to(cr, c + 15.5 * std::cos(angle), c + 15.5 * std::sin(angle));
    cairo_line_to(cr, c + 10 * std::cos(angle + spread), c + 10 * std::sin(angle + spread));
    cairo_close_path(cr);
  }
  SetSourceHex(cr, 0xFF9A10);
  cairo_fill(cr);
}

void SunFace(cairo_t* cr, double c) {
  PatternPtr light(cairo_pattern_create_radial(c - 3, c - 3, 1, c, c, 11));
  AddStopHex(light.get(), 0, 0xFFF7A0);
  AddStopHex(light.get(), 1, 0xFFC814);
  // Radius 10.5 reaches past the ray bases at 10, so no gap shows between rays and disc.
  cairo_arc(cr, c, c, 10.5, 0, 2 * M_PI);
  cairo_set_source(cr, light.get());
  cairo_fill_preserve(cr);
  SetSourceHex(cr, 0xC86A00);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);

  SetSourceHex(cr, 0x3A1A00);
  for (const double side : {-1.0, 1.0}) {
    cairo_arc(cr, c + side * 3.8, c - 2.5, 1.5, 0, 2 * M_PI);
    cairo_fill(cr);
  }
  cairo_move_to(cr, c - 5.5, c + 2.5);
  cairo_curve_to(cr, c - 3, c + 7, c + 3, c + 7, c + 5.5, c + 2.5);
  cairo_set_line_width(cr, 1.6);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  for (const double side : {-1.0, 1.0}) {
    // The cheeks lie over the ends of the smile: they span 4.7 to 8.3 from the middle and the
    // smile ends at 5.5. At 0.6 opacity the line still shows through.
    cairo_arc(cr, c + side * 6.5, c + 2.5, 1.8, 0, 2 * M_PI);
    SetSourceHex(cr, 0xFF6A5A, 0.6);
    cairo_fill(cr);
  }
}

void Sun(cairo_t* cr) {
  const double centre = kIconSize / 2.0;
  Rays(cr, centre);
  SunFace(cr, centre);
}

}  // namespace

Image DrawIcon(int size) {
  SurfacePtr surface = NewSurface(size, size);
  ContextPtr cr = NewContext(surface.get());
  // At the drawing's own size no transform is set, so the 32-pixel icon stays as it always was.
  if (size != kIconSize) cairo_scale(cr.get(), double(size) / kIconSize, double(size) / kIconSize);
  Sun(cr.get());
  return ImageFromSurface(surface.get());
}

void WriteIconSvg(const std::filesystem::path& path) {
  SurfacePtr surface(cairo_svg_surface_create(path.c_str(), kIconSize, kIconSize));
  ContextPtr cr = NewContext(surface.get());
  Sun(cr.get());
  // The context is released before its surface is finished. Finishing writes out the rest of the
  // file, so the status is read only afterwards; it also reports a surface that could not be
  // created.
  cr.reset();
  cairo_surface_finish(surface.get());
  if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
    std::fprintf(stderr, "picturegen: cannot write %s\n", path.c_str());
    std::exit(1);
  }
}

}  // namespace picturegen
