// The exit button at the screen's own resolution: at scales that are not whole no line of its look
// rounds away and the caption keeps clear of the focus lines; where the caption shrinks to a few
// pixels' height it is drawn in whole pixels, not smoothed into a smudge.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/ButtonLookReading.h"
#include "tests/window/LessonSupport.h"

namespace lesson_test {
namespace {

struct Screen {
  tk::Size size;
  bool small_caption;  // a few pixels high: drawn in whole pixels
};

class ExitButtonLookTest : public testing::TestWithParam<Screen> {};

TEST_P(ExitButtonLookTest, FrameFocusLinesAndCaptionAreWhole) {
  ScratchFolder folder;
  WindowDriver driver(GetParam().size, kLayoutExtent);
  driver.Settle();
  const tk::Rect button = driver.Platform().Scale().ToDevice(driver.Get("Button1").Bounds());
  const tk::Bitmap& frame = driver.Platform().Frame();
  const button_look::PixelAt pixel = [&](int x, int y) { return frame.At(x, y) & 0xFFFFFF; };
  const button_look::DeviceRect device{button.left, button.top, button.width, button.height};
  button_look::ExpectSoundButtonLook(pixel, device);
  if (GetParam().small_caption) button_look::ExpectCrispCaption(pixel, device);
}

// 0.757, 0.946, 1:1, 1.419, 1.892 and 2.838 times the layout.
INSTANTIATE_TEST_SUITE_P(Screens, ExitButtonLookTest,
                         testing::Values(Screen{{1024, 600}, true}, Screen{{1280, 800}, false},
                                         Screen{{1366, 768}, false}, Screen{{1920, 1080}, false},
                                         Screen{{2560, 1440}, false}, Screen{{3840, 2160}, false}),
                         [](const testing::TestParamInfo<Screen>& info) {
                           return std::to_string(info.param.size.width) + "x" +
                                  std::to_string(info.param.size.height);
                         });

}  // namespace
}  // namespace lesson_test
