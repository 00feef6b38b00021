// Resampling gives, pixel for pixel, what pixman's own compositing gives with the same filter: the
// pictures on a scaled screen stay as they always were, whatever the size, the direction and the edges.
#include <gtest/gtest.h>
#include <pixman.h>

#include <cstdlib>
#include <random>
#include <string>

#include "assets/EmbeddedPictures.h"
#include "toolkit/Picture.h"
#include "toolkit/PictureDecoder.h"
#include "toolkit/Resample.h"

namespace {

// The reference: pixman composites the source through its separable cubic filter, edges extended.
tk::Bitmap PixmanResampled(const tk::Bitmap& source, tk::Size size) {
  tk::Bitmap result(size.width, size.height);
  pixman_image_t* from =
      pixman_image_create_bits(PIXMAN_x8r8g8b8, source.Width(), source.Height(),
                               const_cast<uint32_t*>(source.Data()), source.Width() * 4);
  pixman_image_t* to = pixman_image_create_bits(PIXMAN_x8r8g8b8, size.width, size.height,
                                                result.View().pixels, size.width * 4);
  const double across = static_cast<double>(size.width) / source.Width();
  const double down = static_cast<double>(size.height) / source.Height();
  pixman_transform_t transform;
  pixman_transform_init_scale(&transform, pixman_double_to_fixed(1.0 / across),
                              pixman_double_to_fixed(1.0 / down));
  pixman_image_set_transform(from, &transform);
  int count = 0;
  pixman_fixed_t* params = pixman_filter_create_separable_convolution(
      &count, pixman_double_to_fixed(1.0 / across), pixman_double_to_fixed(1.0 / down),
      PIXMAN_KERNEL_CUBIC, PIXMAN_KERNEL_CUBIC, PIXMAN_KERNEL_BOX, PIXMAN_KERNEL_BOX, 4, 4);
  pixman_image_set_filter(from, PIXMAN_FILTER_SEPARABLE_CONVOLUTION, params, count);
  std::free(params);
  pixman_image_set_repeat(from, PIXMAN_REPEAT_PAD);
  pixman_image_composite32(PIXMAN_OP_SRC, from, nullptr, to, 0, 0, 0, 0, 0, 0, size.width, size.height);
  pixman_image_unref(from);
  pixman_image_unref(to);
  const tk::PixelView pixels = result.View();
  for (int y = 0; y < pixels.height; ++y) {
    for (int x = 0; x < pixels.width; ++x) pixels.Row(y)[x] &= 0xFFFFFF;
  }
  return result;
}

// The first pixel that differs, or "" when none does.
std::string FirstDifference(const tk::Bitmap& ours, const tk::Bitmap& reference) {
  if (ours.GetSize() != reference.GetSize()) return "sizes differ";
  for (int y = 0; y < ours.Height(); ++y) {
    for (int x = 0; x < ours.Width(); ++x) {
      if (ours.At(x, y) != reference.At(x, y)) {
        char text[96];
        std::snprintf(text, sizeof text, "(%d, %d): %06x, pixman %06x", x, y, ours.At(x, y),
                      reference.At(x, y));
        return text;
      }
    }
  }
  return "";
}

// The scales of the screens a picture is drawn on, from a small laptop's to a large 4K screen's.
constexpr double kScreenScales[] = {1.0, 1.25, 1.405563689604685, 1.874084919472914, 2.811127379209370};

TEST(ResampleTest, EveryBuiltInDrawingComesOutAsPixmanDrawsItOnEveryScreen) {
  for (int i = 0; i < kEmbeddedMasterCount; ++i) {
    const tk::Bitmap master = tk::DecodePicture({kEmbeddedMasters[i].bytes, kEmbeddedMasters[i].size});
    for (const double factor : kScreenScales) {
      // Masters are drawn at three times the picture's size.
      const tk::Size size = tk::Picture::ScaledSize({master.Width() / 3, master.Height() / 3}, factor);
      EXPECT_EQ(FirstDifference(tk::Resampled(master, size), PixmanResampled(master, size)), "")
          << kEmbeddedMasters[i].name << " at " << factor;
    }
  }
}

TEST(ResampleTest, NoisePicturesComeOutAsPixmanDrawsThemEnlargedShrunkAndStretched) {
  struct Case {
    tk::Size from;
    tk::Size to;
  };
  const Case cases[] = {
      {{1, 1}, {5, 3}},       {{2, 3}, {1, 1}},     {{3, 2}, {7, 9}},      {{41, 41}, {58, 58}},
      {{41, 41}, {116, 116}}, {{57, 57}, {19, 19}}, {{200, 10}, {31, 40}}, {{13, 77}, {130, 7}},
  };
  std::mt19937 random(20261217);
  for (const Case& c : cases) {
    tk::Bitmap noise(c.from.width, c.from.height);
    for (int y = 0; y < noise.Height(); ++y) {
      for (int x = 0; x < noise.Width(); ++x) noise.Set(x, y, random() & 0xFFFFFF);
    }
    EXPECT_EQ(FirstDifference(tk::Resampled(noise, c.to), PixmanResampled(noise, c.to)), "")
        << c.from.width << "x" << c.from.height << " to " << c.to.width << "x" << c.to.height;
  }
}

}  // namespace
