// A wide frame on a scaled screen: every device pixel between its outer edge and its inner edge is
// painted, with no gap where a ring of layout pixels meets the next, and nothing inside or outside.
#include <gtest/gtest.h>

#include "toolkit/Bitmap.h"
#include "toolkit/Canvas.h"
#include "toolkit/ScreenScale.h"

namespace {

constexpr tk::Color kGround = tk::colors::kGreen;
constexpr tk::Color kInk = tk::colors::kRed;
constexpr tk::Size kScreen{137, 77};
constexpr tk::Rect kArea{11, 7, 53, 29};
constexpr int kWidth = 4;
constexpr tk::Rect kInside{kArea.left + kWidth, kArea.top + kWidth, kArea.width - 2 * kWidth,
                           kArea.height - 2 * kWidth};

TEST(CanvasFrameTest, AWideFrameCoversItsBandAtEveryScale) {
  for (const double factor : {1.0, 1.37, 1.5, 2.0}) {
    const tk::ScreenScale scale = tk::ScreenScale::WithFactor(factor, kScreen);
    tk::Bitmap shown(kScreen.width, kScreen.height, kGround.ToPixel());
    tk::Canvas canvas(shown.View(), scale);
    canvas.Frame(kArea, kInk, kWidth);
    const tk::Rect outer = scale.ToDevice(kArea);
    const tk::Rect inner = scale.ToDevice(kInside);
    for (int y = 0; y < kScreen.height; ++y) {
      for (int x = 0; x < kScreen.width; ++x) {
        const bool in_band = outer.Contains({x, y}) && !inner.Contains({x, y});
        ASSERT_EQ(shown.At(x, y), (in_band ? kInk : kGround).ToPixel())
            << "at " << x << "," << y << " scaled " << factor;
      }
    }
  }
}

}  // namespace
