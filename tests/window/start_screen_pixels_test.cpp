// What the start screen and the worksheet look like, read from the painted frame.
#include <gtest/gtest.h>

#include <string>

#include "tests/window/LessonSupport.h"
#include "tests/window/WindowDriver.h"

namespace {

// These tests judge the painted frame by exact colours, either single pixels or counts over a
// rectangle. Each test builds its own driver, clicks where the worksheet is needed, and lets the
// driver settle before the frame is read. Layout coordinates serve directly as frame coordinates,
// so the checks rely on the default driver drawing at a scale of one.
constexpr uint32_t kGreen = 0x008000;
constexpr uint32_t kSilver = 0xC0C0C0;
constexpr uint32_t kYellow = 0xFFFF00;

// How many pixels of `rect` have exactly `colour`.
int Count(WindowDriver& driver, tk::Rect rect, uint32_t colour) {
  // Pending events and painting must finish first, or the count would read a stale frame.
  driver.Settle();
  int found = 0;
  for (int y = rect.top; y < rect.Bottom(); ++y) {
    // Right() and Bottom() are exclusive. The mask drops the top byte, so the 24-bit constants
    // compare equal whatever it holds.
    for (int x = rect.left; x < rect.Right(); ++x)
      found += (driver.Platform().Frame().At(x, y) & 0xFFFFFF) == colour;
  }
  return found;
}

struct BoxCase {
  const char* name;
  uint32_t ink;
};

class DigitBoxPixelsTest : public testing::TestWithParam<BoxCase> {};

TEST_P(DigitBoxPixelsTest, IsSilverWithAZeroInTheRowsColour) {
  WindowDriver driver;
  const tk::Rect box = driver.Get(GetParam().name).Bounds();
  EXPECT_EQ(driver.PixelAt(box.left, box.top), kSilver);
  EXPECT_EQ(driver.PixelAt(box.Right() - 1, box.Bottom() - 1), kSilver);
  // The corners show the box reaches its full bounds; the majority shows the digit sits on silver.
  EXPECT_GT(Count(driver, box, kSilver), box.width * box.height / 2);
  EXPECT_GT(Count(driver, box, GetParam().ink), 100);  // the strokes of a 64-pixel "0"
}

// The lambda names each case after its box, so box names must stay unique.
INSTANTIATE_TEST_SUITE_P(
    Boxes, DigitBoxPixelsTest,
    testing::Values(BoxCase{"LS1T", 0x000080}, BoxCase{"LS1S", 0x000080}, BoxCase{"LS1D", 0x000080},
                    BoxCase{"LS1E", 0x000080}, BoxCase{"LS2T", 0x800080}, BoxCase{"LS2S", 0x800080},
                    BoxCase{"LS2D", 0x800080}, BoxCase{"LS2E", 0x800080}, BoxCase{"LSuDT", 0xFF0000},
                    BoxCase{"LSuT", 0xFF0000}, BoxCase{"LSuS", 0xFF0000}, BoxCase{"LSuD", 0xFF0000},
                    BoxCase{"LSuE", 0xFF0000}),
    [](const testing::TestParamInfo<BoxCase>& info) { return std::string(info.param.name); });

TEST(StartScreenPixelsTest, EverythingElseIsTheWindowsGreen) {
  WindowDriver driver;
  for (const tk::Point at : {tk::Point{300, 100}, tk::Point{600, 650}, tk::Point{1300, 700},
                             tk::Point{1360, 760}, tk::Point{1200, 300}}) {
    EXPECT_EQ(driver.PixelAt(at.x, at.y), kGreen) << at.x << "," << at.y;
  }
  EXPECT_NE(driver.PixelAt(20, 320), kGreen);  // the addition button
  EXPECT_NE(driver.PixelAt(36, 24), kGreen);   // the exit button
}

TEST(StartScreenPixelsTest, TheSumLineIsASolidYellowBarThatSurvivesRepaints) {
  lesson_test::ScratchFolder folder;
  WindowDriver driver;
  // This point lies inside the bar tested below, so the bar is not yet there before the clicks.
  EXPECT_EQ(driver.PixelAt(900, 195), kGreen);
  driver.Click("ImSum");
  driver.Click("ImA");
  const tk::Rect line{820, 192, 291, 8};
  EXPECT_EQ(Count(driver, line, kYellow), line.width * line.height);
  // One pixel wider on every side: 293 × 10 = 2930 pixels, of which still just 291 × 8 = 2328 may
  // be yellow.
  EXPECT_EQ(Count(driver, {819, 191, 293, 10}, kYellow), line.width * line.height);  // nothing beyond
  // An expose event invalidates the whole window, forcing a second full paint.
  driver.Queue(tk::ExposeEvent{});
  driver.Settle();
  EXPECT_EQ(Count(driver, line, kYellow), line.width * line.height);
}

TEST(StartScreenPixelsTest, ThePlusSignLeavesTheThousandsBoxesWhole) {
  lesson_test::ScratchFolder folder;
  WindowDriver driver;
  driver.Click("ImSum");
  driver.Click("ImA");
  ASSERT_TRUE(driver.Get("LPlus").Visible());
  // The sign stands between the rows, left of the boxes; the column it shares with them stays silver.
  EXPECT_EQ(Count(driver, {896, 56, 1, 33}, kSilver), 33);
  EXPECT_EQ(Count(driver, {896, 104, 1, 29}, kSilver), 29);
  EXPECT_GT(Count(driver, driver.Get("LPlus").Bounds(), kYellow), 200);
}

}  // namespace
