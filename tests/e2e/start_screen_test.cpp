// The start screen as a person sees it on screens of three sizes: the operation menu, the exit
// button and the thirteen digit boxes at their scaled places, everything else green.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "tests/e2e/PixelChecks.h"
#include "tests/e2e/ProgramTest.h"

namespace e2e {
namespace {

// Screen pixels at a component's edge that a shrunk screen blends with its neighbour.
constexpr int kBlend = 2;
constexpr int kGridStep = 7;

class StartScreenTest : public ProgramTest, public testing::WithParamInterface<Size> {};

std::vector<Rect> ScreenRectsOf(const std::vector<Component>& components, const ScreenMapping& mapping,
                                int margin) {
  std::vector<Rect> rects;
  for (const Component& component : components) {
    rects.push_back(mapping.ToScreen(component.bounds).Inset(margin));
  }
  return rects;
}

// The share of a region that is grey: black, white or any shade between.
double ShareGrey(const Image& image, Rect region) {
  int grey = 0;
  for (int y = region.top; y < region.Bottom(); ++y) {
    for (int x = region.left; x < region.Right(); ++x) {
      const Rgb pixel = image.At({x, y});
      grey += std::max({pixel.r, pixel.g, pixel.b}) - std::min({pixel.r, pixel.g, pixel.b}) <= 12;
    }
  }
  return grey / (static_cast<double>(region.width) * region.height);
}

TEST_P(StartScreenTest, ShowsTheMenuAndTheDigitBoxesInPlaceOnGreen) {
  AppSession& session = StartProgram(GetParam());
  const ScreenMapping& mapping = session.Mapping();
  const Image screen = session.Screenshot();

  for (const Component& component : StartScreenComponents()) {
    ASSERT_TRUE(screen.Contains(mapping.ToScreen(component.bounds)))
        << component.name << " at " << mapping.ToScreen(component.bounds) << " is off the screen";
  }

  const std::vector<Stray> strays =
      StraysOnGrid(screen, kGridStep, kWindowGreen, /*tolerance=*/2,
                   ScreenRectsOf(StartScreenComponents(), mapping, -kBlend));
  EXPECT_TRUE(strays.empty()) << strays.size() << " samples outside the components are not green, "
                              << "the first at " << strays.front();

  for (const DigitBox& box : kDigitBoxes) {
    SCOPED_TRACE(box.component.name);
    const Rect inside = mapping.ToScreen(box.component.bounds).Inset(kBlend);
    EXPECT_GT(ShareNear(screen, inside, kSilver, /*tolerance=*/8), 0.4) << "silver background";
    // The glyph's strokes are several pixels wide, so their cores keep the pure ink colour.
    EXPECT_GT(ShareNear(screen, inside, box.ink, /*tolerance=*/40), 0.05) << "the 0 in " << box.ink;
  }

  const Rect exit_button = mapping.ToScreen(kButton1.bounds).Inset(kBlend);
  EXPECT_GT(ShareGrey(screen, exit_button), 0.9) << "the exit button is grey";
  EXPECT_GT(MeanBrightness(screen, exit_button), 150) << "the exit button's face is light";

  for (const Component& button : kOperationButtons) {
    EXPECT_TRUE(CoversBackground(screen, mapping.ToScreen(button.bounds).Inset(kBlend), kWindowGreen))
        << button.name << " shows no picture";
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, StartScreenTest, testing::ValuesIn(kScreens), ScreenName);

}  // namespace
}  // namespace e2e
