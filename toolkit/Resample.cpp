// Resampling through pixman's separable convolution filter.
#include "toolkit/Resample.h"

#include <pixman.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace tk {
namespace {

struct ImageUnref {
  void operator()(pixman_image_t* image) const { pixman_image_unref(image); }
};
using ImagePtr = std::unique_ptr<pixman_image_t, ImageUnref>;

ImagePtr ImageOver(const Bitmap& bitmap) {
  // pixman only reads a source image: the cast does not let it write.
  return ImagePtr(pixman_image_create_bits(PIXMAN_x8r8g8b8, bitmap.Width(), bitmap.Height(),
                                           const_cast<uint32_t*>(bitmap.Data()), bitmap.Width() * 4));
}

// Sets the filter for drawing `source` at `across` × `down` of its size.
void SetFilter(pixman_image_t* source, double across, double down) {
  const pixman_fixed_t source_per_x = pixman_double_to_fixed(1.0 / across);
  const pixman_fixed_t source_per_y = pixman_double_to_fixed(1.0 / down);
  pixman_transform_t transform;
  pixman_transform_init_scale(&transform, source_per_x, source_per_y);
  pixman_image_set_transform(source, &transform);
  int count = 0;
  pixman_fixed_t* params = pixman_filter_create_separable_convolution(
      &count, source_per_x, source_per_y, PIXMAN_KERNEL_CUBIC, PIXMAN_KERNEL_CUBIC, PIXMAN_KERNEL_BOX,
      PIXMAN_KERNEL_BOX, 4, 4);
  pixman_image_set_filter(source, PIXMAN_FILTER_SEPARABLE_CONVOLUTION, params, count);
  std::free(params);
  pixman_image_set_repeat(source, PIXMAN_REPEAT_PAD);
}

// Without pixman's images the picture is still shown, only coarser: each pixel takes its nearest source.
Bitmap NearestResampled(const Bitmap& source, Size size) {
  std::fprintf(stderr, "pixman could not resample a picture (%dx%d to %dx%d): drawn unfiltered\n",
               source.Width(), source.Height(), size.width, size.height);
  Bitmap result(size.width, size.height);
  for (int y = 0; y < size.height; ++y) {
    const int from_y = static_cast<int>(static_cast<int64_t>(y) * source.Height() / size.height);
    for (int x = 0; x < size.width; ++x) {
      const int from_x = static_cast<int>(static_cast<int64_t>(x) * source.Width() / size.width);
      result.Set(x, y, source.At(from_x, from_y) & 0xFFFFFF);
    }
  }
  return result;
}

}  // namespace

Bitmap Resampled(const Bitmap& source, Size size) {
  if (source.Empty() || size.width <= 0 || size.height <= 0) return Bitmap();
  Bitmap result(size.width, size.height);
  ImagePtr from = ImageOver(source);
  ImagePtr to(pixman_image_create_bits(PIXMAN_x8r8g8b8, size.width, size.height, result.View().pixels,
                                       size.width * 4));
  if (!from || !to) return NearestResampled(source, size);
  SetFilter(from.get(), static_cast<double>(size.width) / source.Width(),
            static_cast<double>(size.height) / source.Height());
  pixman_image_composite32(PIXMAN_OP_SRC, from.get(), nullptr, to.get(), 0, 0, 0, 0, 0, 0, size.width,
                           size.height);
  // Pictures keep the top byte clear, as decoded ones do: pixman leaves it undefined.
  const PixelView pixels = result.View();
  for (int y = 0; y < pixels.height; ++y) {
    for (uint32_t* p = pixels.Row(y); p != pixels.Row(y) + pixels.width; ++p) *p &= 0xFFFFFF;
  }
  return result;
}

}  // namespace tk
