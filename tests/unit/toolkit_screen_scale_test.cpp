// How the layout is fitted to screens of every size, and how device pixels map back.
#include <gtest/gtest.h>

#include "toolkit/ScreenScale.h"

namespace {

constexpr tk::Size kLayout{1353, 697};

struct ScaleCase {
  tk::Size screen;
  double factor;
  tk::Size layout_screen;
};

class ScreenScaleTest : public testing::TestWithParam<ScaleCase> {};

TEST_P(ScreenScaleTest, ChoosesFactorAndCoversTheScreen) {
  const ScaleCase& c = GetParam();
  const tk::ScreenScale scale(kLayout, c.screen);
  EXPECT_NEAR(scale.Factor(), c.factor, 1e-4);
  EXPECT_EQ(scale.LayoutScreen(), c.layout_screen);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, ScreenScaleTest,
    testing::Values(ScaleCase{{1366, 768}, 1.0, {1366, 768}},            // large enough: 1:1
                    ScaleCase{{1353, 697}, 1.0, {1353, 697}},            // exactly the layout
                    ScaleCase{{1024, 600}, 1024.0 / 1353, {1353, 793}},  // narrow: shrink to the width
                    ScaleCase{{1600, 600}, 600.0 / 697, {1859, 697}},    // low: shrink to the height
                    ScaleCase{{2705, 1400}, 1.0, {2705, 1400}},          // not twice as wide: 1:1
                    ScaleCase{{2736, 1400}, 2.0, {1368, 700}},           // twice: whole factor 2
                    ScaleCase{{4100, 2100}, 3.0, {1367, 700}}));         // three times

TEST(ScreenScaleTest, MapsDevicePixelsBackToLayoutPixels) {
  const tk::ScreenScale doubled(kLayout, {2736, 1400});
  EXPECT_EQ(doubled.ToLayout({0, 0}), (tk::Point{0, 0}));
  EXPECT_EQ(doubled.ToLayout({17, 33}), (tk::Point{8, 16}));
  const tk::ScreenScale shrunk(kLayout, {1024, 600});
  // The chest (x 1240 … 1352), beyond a 1024-pixel screen at 1:1, is reachable at its right edge.
  EXPECT_GE(shrunk.ToLayout({1023, 527}).x, 1340);
  EXPECT_LE(shrunk.ToLayout({1023, 527}).x, 1352);
}

}  // namespace
