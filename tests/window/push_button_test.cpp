// The exit button answers its own input: the sunken look follows the mouse while it holds the button,
// the space bar pushes it while the mouse holds anything else, and a cancelled press never clicks.
#include <gtest/gtest.h>

#include <string>

#include "tests/window/WindowDriver.h"

namespace {

struct ButtonFixture {
  WindowDriver driver;
  tk::PushButton& button = *driver.Window().Button1;
  int clicks = 0;

  ButtonFixture() {
    button.on_click = [this](tk::Component&) { ++clicks; };
  }
};

TEST(PushButtonTest, TheSunkenLookFollowsTheMouseThatHoldsIt) {
  ButtonFixture f;
  f.driver.Press("Button1");
  EXPECT_TRUE(f.button.Pushed());
  f.driver.MoveTo({600, 600});
  EXPECT_FALSE(f.button.Pushed());
  f.driver.MoveTo(f.driver.CentreOf("Button1"));
  EXPECT_TRUE(f.button.Pushed());
  f.driver.Release("Button1");
  EXPECT_FALSE(f.button.Pushed());
  EXPECT_EQ(f.clicks, 1);
}

// Whatever the mouse holds, the space bar presses the button once; held on the button itself, the
// mouse's own release is that one click.
struct SpaceUnderPress {
  const char* held;
  bool space_pushes;
};

class SpaceWhileMouseHeldTest : public testing::TestWithParam<SpaceUnderPress> {};

TEST_P(SpaceWhileMouseHeldTest, TheButtonClicksOnce) {
  ButtonFixture f;
  f.driver.Press(GetParam().held);
  f.driver.KeyDown(tk::Key::kSpace);
  EXPECT_EQ(f.button.Pushed(), GetParam().space_pushes || f.button.BeingPressed());
  f.driver.KeyUp(tk::Key::kSpace);
  f.driver.Release(GetParam().held);
  EXPECT_EQ(f.clicks, 1);
  EXPECT_FALSE(f.button.Pushed());
}

INSTANTIATE_TEST_SUITE_P(Held, SpaceWhileMouseHeldTest,
                         testing::Values(SpaceUnderPress{"ImSum", true},
                                         SpaceUnderPress{"Button1", false}),
                         [](const auto& info) { return std::string(info.param.held); });

TEST(PushButtonTest, APressCancelledByTheWindowNeverClicks) {
  ButtonFixture f;
  f.driver.KeyDown(tk::Key::kSpace);
  EXPECT_TRUE(f.button.Pushed());
  f.driver.Window().CancelInput();  // as a modal box opening does
  EXPECT_FALSE(f.button.Pushed());
  f.driver.KeyUp(tk::Key::kSpace);
  EXPECT_EQ(f.clicks, 0);
}

}  // namespace
