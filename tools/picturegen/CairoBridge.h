// Owning handles for cairo objects; conversion between surfaces and Image.
#pragma once

#include <cairo.h>

#include <memory>

#include "Image.h"

namespace picturegen {

struct SurfaceDeleter {
  void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
struct ContextDeleter {
  void operator()(cairo_t* cr) const { cairo_destroy(cr); }
};
struct PatternDeleter {
  void operator()(cairo_pattern_t* pattern) const { cairo_pattern_destroy(pattern); }
};

using SurfacePtr = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;
using ContextPtr = std::unique_ptr<cairo_t, ContextDeleter>;
using PatternPtr = std::unique_ptr<cairo_pattern_t, PatternDeleter>;

// A transparent ARGB32 surface; aborts with a message when cairo cannot make
// it.
SurfacePtr NewSurface(int width, int height);
ContextPtr NewContext(cairo_surface_t* surface);

// Cairo keeps premultiplied alpha; Image keeps it straight.
Image ImageFromSurface(cairo_surface_t* surface);
SurfacePtr SurfaceFromImage(const Image& image);

// Colours written as 0xRRGGBB, the way the pictures are described.
void SetSourceHex(cairo_t* cr, unsigned rgb, double alpha = 1.0);
void AddStopHex(cairo_pattern_t* pattern, double offset, unsigned rgb, double alpha = 1.0);

}  // namespace picturegen
