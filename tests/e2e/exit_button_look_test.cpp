// The exit button on the real X server at scales that are not whole, read from screenshots: its
// frame, bevel and dotted focus lines on every side, and its caption between the focus lines.
#include <gtest/gtest.h>

#include "tests/e2e/ProgramTest.h"
#include "tests/support/ButtonLookReading.h"

namespace e2e {
namespace {

class ExitButtonLookTest : public ProgramTest, public testing::WithParamInterface<Size> {};

TEST_P(ExitButtonLookTest, FrameFocusLinesAndCaptionAreWhole) {
  AppSession& session = StartProgram(GetParam());
  const Image screen = session.Screenshot();
  const Rect button = session.Mapping().ToScreen(kButton1.bounds);
  const button_look::PixelAt pixel = [&](int x, int y) {
    const Rgb rgb = screen.At({x, y});
    return static_cast<uint32_t>(rgb.r << 16 | rgb.g << 8 | rgb.b);
  };
  const button_look::DeviceRect device{button.left, button.top, button.width, button.height};
  button_look::ExpectSoundButtonLook(pixel, device);
  // At 0.757 the caption is a few pixels high: drawn in whole pixels rather than smoothed.
  if (GetParam().width == 1024) button_look::ExpectCrispCaption(pixel, device);
}

// 0.757 and 0.946 times the layout: where lines rounded away and the caption met the focus lines.
INSTANTIATE_TEST_SUITE_P(Screens, ExitButtonLookTest, testing::Values(Size{1024, 600}, Size{1280, 800}),
                         ScreenName);

}  // namespace
}  // namespace e2e
