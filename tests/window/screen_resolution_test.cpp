// The window on screens of other sizes: drawn at the screen's own resolution, edges where the
// rounding rule puts them, and a tick of the fall showing only what moved.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lesson/USum.h"
#include "tests/window/LessonSupport.h"
#include "tests/window/WindowDriver.h"
#include "toolkit/DirtyRegion.h"

namespace lesson_test {
namespace {

constexpr uint32_t kGreen = 0x008000;
constexpr uint32_t kSilver = 0xC0C0C0;

std::string ScreenName(const testing::TestParamInfo<tk::Size>& info) {
  return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
}

class ScaledScreenTest : public testing::TestWithParam<tk::Size> {
 protected:
  ScratchFolder folder_;
  WindowDriver driver_{GetParam(), kLayoutExtent};
  const tk::ScreenScale& scale_ = driver_.Platform().Scale();
};

TEST_P(ScaledScreenTest, DigitBoxesFillTheirDeviceRectanglesExactly) {
  for (const char* name : {"LS1T", "LS1E", "LSuDT", "LSuE"}) {
    SCOPED_TRACE(name);
    const tk::Rect box = scale_.ToDevice(driver_.Get(name).Bounds());
    EXPECT_EQ(driver_.PixelAt(box.left, box.top), kSilver);
    EXPECT_EQ(driver_.PixelAt(box.Right() - 1, box.Bottom() - 1), kSilver);
    EXPECT_EQ(driver_.PixelAt(box.left - 1, box.top), kGreen);
    EXPECT_EQ(driver_.PixelAt(box.Right(), box.Bottom() - 1), kGreen);
    EXPECT_EQ(driver_.PixelAt(box.left, box.Bottom()), kGreen);
  }
  // Beyond the layout, the window's green reaches the screen's last pixel.
  EXPECT_EQ(driver_.PixelAt(GetParam().width - 1, GetParam().height - 1), kGreen);
}

TEST_P(ScaledScreenTest, ATickOfTheFallShowsOnlyWhereTheSmileyWasAndIs) {
  OpenWorksheet(driver_);
  StartFirstTask(driver_, 12, 13);
  TypeSum(driver_, 25);
  driver_.Click("ImVv");
  driver_.Advance(10 * kTickMs);
  const tk::Rect was = driver_.Get("ImS1").Bounds();
  driver_.Advance(kTickMs);
  const tk::Rect is = driver_.Get("ImS1").Bounds();
  ASSERT_NE(was, is);
  tk::DirtyRegion both;
  both.Add(scale_.ToDevice(was));
  both.Add(scale_.ToDevice(is));
  EXPECT_EQ(driver_.Platform().LastPresentedAreas(), both.Rects());
}

// The corners of a picture that stands on the window, where a lighter or darker square would show:
// the triangles, the pointer and the round smileys leave them to the background.
TEST_P(ScaledScreenTest, PicturesOnTheWindowShowNoSquareAroundThem) {
  OpenWorksheet(driver_);
  StartFirstTask(driver_, 12, 13);
  driver_.Settle();
  const tk::Bitmap& frame = driver_.Platform().Frame();
  int checked = 0;
  for (const char* name : {"Im1S", "Im2S", "ImSU", "ImT", "ImS11", "ImS1", "ImUp", "ImDwn"}) {
    const tk::Component& picture = driver_.Get(name);
    if (!picture.Visible()) continue;
    ++checked;
    const tk::Rect area = scale_.ToDevice(picture.Bounds());
    for (const tk::Point corner :
         {tk::Point{area.left, area.top}, tk::Point{area.Right() - 2, area.top},
          tk::Point{area.left, area.Bottom() - 2}, tk::Point{area.Right() - 2, area.Bottom() - 2}}) {
      for (const tk::Point at : {corner, tk::Point{corner.x + 1, corner.y + 1}}) {
        EXPECT_EQ(frame.At(at.x, at.y) & 0xFFFFFF, kGreen) << name << " at " << at.x << "," << at.y;
      }
    }
  }
  EXPECT_GT(checked, 0);
}

INSTANTIATE_TEST_SUITE_P(Screens, ScaledScreenTest,
                         testing::Values(tk::Size{800, 480}, tk::Size{1366, 768}, tk::Size{1920, 1080},
                                         tk::Size{3840, 2160}),
                         ScreenName);

// The screen grows and shrinks while a sum is being typed: the window follows it at the new scale,
// and nothing of the lesson is lost.
TEST(ScreenChangeTest, TheWindowFollowsTheScreenAndKeepsTheLesson) {
  ScratchFolder folder;
  WindowDriver driver({1366, 768}, kLayoutExtent);
  OpenWorksheet(driver);
  StartFirstTask(driver, 12, 13);
  TypeSum(driver, 25);
  for (const tk::Size screen : {tk::Size{3840, 2160}, tk::Size{800, 480}}) {
    SCOPED_TRACE(std::to_string(screen.width) + "x" + std::to_string(screen.height));
    driver.Platform().ChangeScreen(screen, kLayoutExtent);
    driver.Queue(tk::ExposeEvent{});
    driver.Settle();
    ASSERT_EQ(driver.Platform().Frame().GetSize(), screen);
    const tk::Rect units = driver.Platform().Scale().ToDevice(driver.Get("LSuE").Bounds());
    EXPECT_EQ(driver.PixelAt(units.left, units.top), kSilver);
    EXPECT_EQ(driver.PixelAt(units.Right() - 1, units.Bottom() - 1), kSilver);
    EXPECT_EQ(driver.PixelAt(screen.width - 1, screen.height - 1), kGreen);
    EXPECT_EQ(driver.Window().GetSize(), driver.Platform().LayoutScreenSize());
  }
  EXPECT_EQ(driver.GetLabel("LSuE").Caption(), "5");
  EXPECT_EQ(driver.GetLabel("LSuD").Caption(), "2");
}

// The 2 × 2 blocks, aligned on the device grid, in `area` whose four pixels are not all the same: a
// frame enlarged to twice its size has none.
int BlocksWithDetail(const tk::Bitmap& frame, const tk::Rect& area) {
  int found = 0;
  for (int y = area.top; y + 1 < area.Bottom(); y += 2) {
    for (int x = area.left; x + 1 < area.Right(); x += 2) {
      const uint32_t corner = frame.At(x, y);
      found += frame.At(x + 1, y) != corner || frame.At(x, y + 1) != corner ||
               frame.At(x + 1, y + 1) != corner;
    }
  }
  return found;
}

// At exactly twice the layout, text and pictures are drawn at the screen's resolution, not as
// blocks of a frame painted at the layout's size.
TEST(DrawnAtScreenResolutionTest, TextAndPicturesAreNotMadeOfTwoByTwoBlocks) {
  ScratchFolder folder;
  WindowDriver driver({2706, 1394}, kLayoutExtent);
  ASSERT_EQ(driver.Platform().Scale().Factor(), 2.0);
  driver.Settle();
  for (const char* name : {"LS1T", "ImSum", "Button1"}) {
    const tk::Rect area = driver.Platform().Scale().ToDevice(driver.Get(name).Bounds());
    EXPECT_GT(BlocksWithDetail(driver.Platform().Frame(), area), 20) << name;
  }
}

}  // namespace
}  // namespace lesson_test
