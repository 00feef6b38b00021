// Grain generator and its application to a surface.
#include "FaceGrain.h"

#include <algorithm>

namespace picturegen {

// Turns a seed into a repeatable stream of numbers and adds it to a surface as noise. AddGrain
// takes one Offset per pixel in row order, each Offset uses two steps of the generator, and the
// mask then scales the result. Changing the number or order of draws therefore changes every later
// pixel.
std::uint32_t GrainRandom::Next() {
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return state_;
}

int GrainRandom::Offset(int amplitude) {
  // Each draw lies in 0 to amplitude. For amplitude 2 the nine pairs give -2, -1, 0, 1, 2 in 1, 2,
  // 3, 2, 1 ways, so small offsets are commonest.
  const int span = amplitude + 1;
  const int a = static_cast<int>(Next() % span);
  const int b = static_cast<int>(Next() % span);
  return a - b;
}

std::uint32_t SeedFromName(std::string_view name) {
  std::uint32_t hash = 2166136261u;
  for (const char c : name) {
    // The cast stops bytes above 127, as in UTF-8 names, from being sign-extended where char is
    // signed.
    hash ^= static_cast<unsigned char>(c);
    hash *= 16777619u;
  }
  return hash;
}

void AddGrain(cairo_surface_t* surface, cairo_surface_t* mask, std::uint32_t seed, int amplitude) {
  cairo_surface_flush(surface);
  cairo_surface_flush(mask);
  const int width = cairo_image_surface_get_width(surface);
  const int height = cairo_image_surface_get_height(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const int mask_stride = cairo_image_surface_get_stride(mask);
  unsigned char* data = cairo_image_surface_get_data(surface);
  const unsigned char* mask_data = cairo_image_surface_get_data(mask);
  GrainRandom random(seed);
  for (int y = 0; y < height; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(data + y * stride);
    for (int x = 0; x < width; ++x) {
      // Draw for every pixel, covered or not, so the grain of a pixel does not
      // depend on the shape of the mask before it.
      const int offset = random.Offset(amplitude);
      const int coverage = mask_data[y * mask_stride + x];
      if (coverage == 0) continue;
      // Division truncates towards zero: offset -3 at coverage 128 gives -384 / 255 = -1, and
      // offset 1 there gives 0.
      const int delta = offset * coverage / 255;
      std::uint32_t argb = row[x] & 0xFF000000u;
      for (int shift = 16; shift >= 0; shift -= 8) {
        const int channel = static_cast<int>((row[x] >> shift) & 0xFF);
        // One delta for all three channels changes lightness, and the clamp keeps a channel from
        // spilling into its neighbour's bits.
        argb |= static_cast<std::uint32_t>(std::clamp(channel + delta, 0, 255)) << shift;
      }
      row[x] = argb;
    }
  }
  cairo_surface_mark_dirty(surface);
}

}  // namespace picturegen
