// The exit button at the screen's own resolution: at scales that are not whole no line of its look
// rounds away and the caption keeps clear of the focus lines.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/ButtonLookReading.h"
#include "tests/window/LessonSupport.h"

namespace lesson_test {
namespace {

class ExitButtonLookTest : public testing::TestWithParam<tk::Size> {};

TEST_P(ExitButtonLookTest, FrameFocusLinesAndCaptionAreWhole) {
  ScratchFolder folder;
  WindowDriver driver(GetParam(), kLayoutExtent);
  driver.Settle();
  const tk::Rect button = driver.Platform().Scale().ToDevice(driver.Get("Button1").Bounds());
  const tk::Bitmap& frame = driver.Platform().Frame();
  button_look::ExpectSoundButtonLook([&](int x, int y) { return frame.At(x, y) & 0xFFFFFF; },
                                     {button.left, button.top, button.width, button.height});
}

// 0.757, 0.946, 1:1, 1.419, 1.892 and 2.838 times the layout.
INSTANTIATE_TEST_SUITE_P(Screens, ExitButtonLookTest,
                         testing::Values(tk::Size{1024, 600}, tk::Size{1280, 800}, tk::Size{1366, 768},
                                         tk::Size{1920, 1080}, tk::Size{2560, 1440},
                                         tk::Size{3840, 2160}),
                         [](const testing::TestParamInfo<tk::Size>& info) {
                           return std::to_string(info.param.width) + "x" +
                                  std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace lesson_test
