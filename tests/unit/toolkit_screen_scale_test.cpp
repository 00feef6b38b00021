// How the layout is fitted to screens of every size, and the one rounding rule that drawing and hit
// testing share: neighbours keep their gaps, nested rectangles stay nested, every edge pixel hits.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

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
    testing::Values(ScaleCase{{1366, 768}, 1.0, {1366, 768}},             // large enough: 1:1
                    ScaleCase{{1353, 697}, 1.0, {1353, 697}},             // exactly the layout
                    ScaleCase{{1024, 600}, 1024.0 / 1353, {1353, 793}},   // narrow: shrink to the width
                    ScaleCase{{1600, 600}, 600.0 / 697, {1859, 697}},     // low: shrink to the height
                    ScaleCase{{1691, 871}, 1.0, {1691, 871}},             // just under 1.25: still 1:1
                    ScaleCase{{1920, 1080}, 1920.0 / 1353, {1353, 761}},  // the common screen: 1.419
                    ScaleCase{{2560, 1440}, 2560.0 / 1353, {1353, 761}},  // 1.892
                    ScaleCase{{3840, 2160}, 3840.0 / 1353, {1353, 761}},  // 2.838
                    ScaleCase{{1080, 1920}, 1080.0 / 1353, {1353, 2405}}));  // portrait

// Screens from the smallest to the largest the lesson must fill.
const std::vector<tk::Size> kScreens = {{800, 480},   {1024, 600},  {1280, 1024}, {1080, 1920},
                                        {1366, 768},  {1920, 1080}, {2560, 1440}, {2736, 1400},
                                        {3840, 2160}, {5120, 2880}};

std::string ScreenName(const testing::TestParamInfo<tk::Size>& info) {
  return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
}

// Neighbours in the layout, the left (or upper) one first, with the layout's gap between them:
// negative where they share a row of pixels, as the keypad's keys do.
struct Neighbours {
  tk::Rect first;
  tk::Rect second;
  bool across;
};

// The digit boxes of one row, 7 pixels apart; the keys, overlapping by one; the picture buttons of
// the menu, overlapping by one; the enter key and the chest.
const std::vector<Neighbours> kNeighbours = {
    {{896, 8, 41, 81}, {944, 8, 41, 81}, true},      {{944, 8, 41, 81}, {992, 8, 41, 81}, true},
    {{992, 8, 41, 81}, {1040, 8, 41, 81}, true},     {{848, 208, 41, 81}, {896, 208, 41, 81}, true},
    {{896, 8, 41, 81}, {896, 104, 41, 81}, false},   {{904, 352, 57, 57}, {960, 352, 57, 57}, true},
    {{960, 352, 57, 57}, {1016, 352, 57, 57}, true}, {{904, 352, 57, 57}, {904, 408, 57, 57}, false},
    {{8, 296, 265, 57}, {8, 352, 273, 57}, false},   {{904, 576, 177, 57}, {1240, 608, 113, 89}, true},
};

int Gap(const tk::Rect& first, const tk::Rect& second, bool across) {
  return across ? second.left - first.Right() : second.top - first.Bottom();
}

class RoundingRuleTest : public testing::TestWithParam<tk::Size> {
 protected:
  tk::ScreenScale scale_{kLayout, GetParam()};
};

TEST_P(RoundingRuleTest, NeighboursKeepTheirGapsWithoutOverlapOrSeam) {
  std::vector<int> device_gaps_of_seven;
  for (const Neighbours& n : kNeighbours) {
    const int layout_gap = Gap(n.first, n.second, n.across);
    const int device_gap = Gap(scale_.ToDevice(n.first), scale_.ToDevice(n.second), n.across);
    // Within a pixel of the scaled gap, and never turning a gap into an overlap or the reverse.
    EXPECT_LE(std::abs(device_gap - layout_gap * scale_.Factor()), 1.0) << layout_gap;
    if (layout_gap > 0) {
      EXPECT_GT(device_gap, 0) << layout_gap;
    } else {
      EXPECT_LE(device_gap, 0) << layout_gap;
    }
    if (layout_gap == 7) device_gaps_of_seven.push_back(device_gap);
  }
  // Equal gaps stay equal up to the one pixel that a real factor must round somewhere.
  const auto [low, high] = std::minmax_element(device_gaps_of_seven.begin(), device_gaps_of_seven.end());
  EXPECT_LE(*high - *low, 1);
}

TEST_P(RoundingRuleTest, TheScoreStaysOnTheChestAndTheLayoutOnTheScreen) {
  const tk::Rect chest = scale_.ToDevice(tk::Rect{1240, 608, 113, 89});
  const tk::Rect score = scale_.ToDevice(tk::Rect{1273, 646, 52, 33});
  EXPECT_EQ(chest.Intersect(score), score);
  const tk::Rect layout = scale_.ToDevice(tk::Rect{0, 0, kLayout.width, kLayout.height});
  EXPECT_EQ(layout.Intersect({0, 0, GetParam().width, GetParam().height}), layout);
}

TEST_P(RoundingRuleTest, EveryDevicePixelOfAnEdgeHitsItsRectangleAndNoPixelBeyond) {
  for (const Neighbours& n : kNeighbours) {
    for (const tk::Rect& layout : {n.first, n.second}) {
      const tk::Rect device = scale_.ToDevice(layout);
      for (const tk::Point inside :
           {tk::Point{device.left, device.top}, tk::Point{device.Right() - 1, device.Bottom() - 1}}) {
        EXPECT_TRUE(layout.Contains(scale_.ToLayout(inside))) << inside.x << "," << inside.y;
      }
      for (const tk::Point outside :
           {tk::Point{device.left - 1, device.top}, tk::Point{device.Right(), device.top},
            tk::Point{device.left, device.top - 1}, tk::Point{device.left, device.Bottom()}}) {
        EXPECT_FALSE(layout.Contains(scale_.ToLayout(outside))) << outside.x << "," << outside.y;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, RoundingRuleTest, testing::ValuesIn(kScreens), ScreenName);

TEST(ScreenScaleTest, MapsDevicePixelsBackToLayoutPixels) {
  const tk::ScreenScale doubled = tk::ScreenScale::WithFactor(2.0, {2706, 1394});
  EXPECT_EQ(doubled.ToLayout({0, 0}), (tk::Point{0, 0}));
  EXPECT_EQ(doubled.ToLayout({17, 33}), (tk::Point{8, 16}));
  const tk::ScreenScale shrunk(kLayout, {1024, 600});
  // The chest's right edge (x 1352) is reachable at the screen's last column.
  EXPECT_EQ(shrunk.ToLayout({1023, 527}).x, 1352);
}

}  // namespace
