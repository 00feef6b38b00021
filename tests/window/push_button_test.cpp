// The exit button answers its own input: the sunken look follows the mouse while it holds the button,
// the space bar pushes it only when no mouse press is in progress, and a cancelled press never clicks.
#include <gtest/gtest.h>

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

TEST(PushButtonTest, TheSpaceBarDoesNotPushWhileTheMouseHoldsAPress) {
  ButtonFixture f;
  f.driver.Press("ImSum");
  f.driver.KeyDown(tk::Key::kSpace);
  EXPECT_FALSE(f.button.Pushed());
  f.driver.KeyUp(tk::Key::kSpace);
  f.driver.Release("ImSum");
  EXPECT_EQ(f.clicks, 0);
}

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
