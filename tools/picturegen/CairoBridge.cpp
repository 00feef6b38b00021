// Cairo handles, surface conversion and hex colours.
#include "CairoBridge.h"

#include <cstdio>
#include <cstdlib>

namespace picturegen {
namespace {

// Joins cairo's premultiplied pixels to Image's straight ones and turns hex colours into cairo's 0
// to 1 channels. Cairo reports creation failures through a status on the returned object rather
// than a null pointer, so new surfaces and contexts pass through this check, which prints the
// reason and exits. The two conversions work directly on ARGB32 pixel memory and are inverse to
// each other, apart from rounding and the colour of fully transparent pixels.
void Require(cairo_status_t status, const char* what) {
  if (status != CAIRO_STATUS_SUCCESS) {
    std::fprintf(stderr, "picturegen: %s: %s\n", what, cairo_status_to_string(status));
    std::exit(1);
  }
}

// The shift picks the channel: 0xF2F056 with shift 16 gives 242 / 255, about 0.949.
double Channel(unsigned rgb, int shift) { return ((rgb >> shift) & 0xFF) / 255.0; }

}  // namespace

SurfacePtr NewSurface(int width, int height) {
  SurfacePtr surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
  Require(cairo_surface_status(surface.get()), "cannot create a surface");
  return surface;
}

ContextPtr NewContext(cairo_surface_t* surface) {
  ContextPtr cr(cairo_create(surface));
  Require(cairo_status(cr.get()), "cannot create a drawing context");
  return cr;
}

Image ImageFromSurface(cairo_surface_t* surface) {
  // Finishes pending drawing before the pixels are read directly.
  cairo_surface_flush(surface);
  const int width = cairo_image_surface_get_width(surface);
  const int height = cairo_image_surface_get_height(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  Image image(width, height);
  for (int y = 0; y < height; ++y) {
    // The stride counts bytes, so it is added before the cast to 32-bit pixels.
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
    for (int x = 0; x < width; ++x) {
      const std::uint32_t argb = row[x];
      const unsigned alpha = argb >> 24;
      std::uint8_t* out = image.Pixel(x, y);
      for (int c = 0; c < 3; ++c) {
        const unsigned premultiplied = (argb >> (16 - 8 * c)) & 0xFF;
        // Zero alpha would divide by zero, and its colour is already lost, so it becomes black.
        // Otherwise alpha / 2 rounds to nearest: 100 at alpha 128 gives 25564 / 128 = 199.
        out[c] = alpha == 0 ? 0 : static_cast<std::uint8_t>((premultiplied * 255 + alpha / 2) / alpha);
      }
      out[3] = static_cast<std::uint8_t>(alpha);
    }
  }
  return image;
}

SurfacePtr SurfaceFromImage(const Image& image) {
  SurfacePtr surface = NewSurface(image.width(), image.height());
  const int stride = cairo_image_surface_get_stride(surface.get());
  unsigned char* data = cairo_image_surface_get_data(surface.get());
  for (int y = 0; y < image.height(); ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(data + y * stride);
    for (int x = 0; x < image.width(); ++x) {
      const std::uint8_t* in = image.Pixel(x, y);
      const unsigned alpha = in[3];
      std::uint32_t argb = alpha << 24;
      for (int c = 0; c < 3; ++c) {
        // Rounds to nearest as well: 200 at alpha 128 becomes 25727 / 255 = 100. Reading that back
        // gives 199, so translucent colours can move by a step.
        argb |= ((in[c] * alpha + 127) / 255) << (16 - 8 * c);
      }
      row[x] = argb;
    }
  }
  // Tells cairo that the pixels were changed behind its back; without it, cached contents could be
  // used instead.
  cairo_surface_mark_dirty(surface.get());
  return surface;
}

void SetSourceHex(cairo_t* cr, unsigned rgb, double alpha) {
  cairo_set_source_rgba(cr, Channel(rgb, 16), Channel(rgb, 8), Channel(rgb, 0), alpha);
}

void AddStopHex(cairo_pattern_t* pattern, double offset, unsigned rgb, double alpha) {
  cairo_pattern_add_color_stop_rgba(pattern, offset, Channel(rgb, 16), Channel(rgb, 8), Channel(rgb, 0),
                                    alpha);
}

}  // namespace picturegen
