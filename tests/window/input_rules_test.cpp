// Mouse and key input reaching the real window's components: capture, click on release inside,
// double-clicks, stacking, pressed looks, and the keys that press the exit button.
#include <gtest/gtest.h>

#include <string>

#include "tests/window/WindowDriver.h"

namespace {

// Counts what reaches one component, while still running its own handlers.
struct HandlerLog {
  int downs = 0;
  int clicks = 0;
  int ups = 0;
};

// Wraps the three handlers in place. The old ones are captured by value because the assignments
// below overwrite them; the log is captured by reference and must be alive while input is sent. A
// handler assigned after this call replaces the counting one, so call Watch last.
HandlerLog& Watch(tk::Component& component, HandlerLog& log) {
  auto down = component.on_mouse_down;
  auto click = component.on_click;
  auto up = component.on_mouse_up;
  component.on_mouse_down = [&log, down](tk::Component& s, const tk::MouseArgs& a) {
    ++log.downs;
    // A component without a handler of its own is still counted.
    if (down) down(s, a);
  };
  component.on_click = [&log, click](tk::Component& s) {
    ++log.clicks;
    if (click) click(s);
  };
  component.on_mouse_up = [&log, up](tk::Component& s, const tk::MouseArgs& a) {
    ++log.ups;
    if (up) up(s, a);
  };
  return log;
}

// Shows and enables a key as the keypad does, without a lesson behind it.
void ReadyKey(WindowDriver& driver, const std::string& name) {
  // Both states are needed: a hidden or disabled component is not reached by a press.
  driver.Get(name).SetVisible(true);
  driver.Get(name).SetEnabled(true);
}

TEST(InputRulesTest, APressOnADisabledKeyShowsNothingAndRunsNothing) {
  WindowDriver driver;
  driver.Get("Ik7").SetVisible(true);  // visible, still disabled
  HandlerLog log;
  Watch(driver.Get("Ik7"), log);
  driver.Press("Ik7");
  EXPECT_TRUE(driver.Get("Ik7").Visible());
  EXPECT_FALSE(driver.Get("IkD7").Visible());
  driver.Release("Ik7");
  // The counts only ever grow, so a sum of 0 means that each of them is 0.
  EXPECT_EQ(log.downs + log.clicks + log.ups, 0);
}

TEST(InputRulesTest, APressHeldOffTheKeyKeepsThePressedLookAndReleasingThereDoesNotClick) {
  WindowDriver driver;
  ReadyKey(driver, "Ik7");
  HandlerLog log;
  Watch(driver.Get("Ik7"), log);
  driver.Press("Ik7");
  // The pressed look is a swap of two components: Ik7 hides and IkD7 takes its place. Ik7 must go
  // on receiving the mouse while hidden, or the release could not bring it back.
  EXPECT_FALSE(driver.Get("Ik7").Visible());
  EXPECT_TRUE(driver.Get("IkD7").Visible());
  driver.MoveTo({600, 600});
  EXPECT_TRUE(driver.Get("IkD7").Visible());
  // Released away from the key: the key held since the press still gets its mouse-up and its
  // normal look, but no click, because the point is outside it.
  driver.ReleaseAt({600, 600});
  EXPECT_TRUE(driver.Get("Ik7").Visible());
  EXPECT_FALSE(driver.Get("IkD7").Visible());
  EXPECT_EQ(log.clicks, 0);
  EXPECT_EQ(log.ups, 1);
}

TEST(InputRulesTest, DraggingBackOntoTheKeyBeforeReleaseStillClicks) {
  WindowDriver driver;
  ReadyKey(driver, "Ik7");
  HandlerLog log;
  Watch(driver.Get("Ik7"), log);
  driver.Press("Ik7");
  driver.MoveTo({600, 600});
  // No move back is sent first; the point of the release alone decides that this is a click.
  driver.Release("Ik7");
  EXPECT_EQ(log.clicks, 1);
}

TEST(InputRulesTest, ADoubleClickGivesOneClick) {
  WindowDriver driver;
  ReadyKey(driver, "Ik5");
  HandlerLog log;
  Watch(driver.Get("Ik5"), log);
  driver.DoubleClick("Ik5");
  // The first press and release give down, click and up; the second, counted as 2, gives only down
  // and up.
  EXPECT_EQ(log.downs, 2);
  EXPECT_EQ(log.clicks, 1);
  EXPECT_EQ(log.ups, 2);
  EXPECT_TRUE(driver.Get("Ik5").Visible());
}

// The desktop counts quick presses at one spot; the second of each pair does not click.
struct PressCountCase {
  const char* name;
  // The press count carried by the mouse event, as the desktop would report it.
  int count;
  // How many times the click handler must run for that single press and release.
  int clicks;
};

class PressCountTest : public testing::TestWithParam<PressCountCase> {};

TEST_P(PressCountTest, OnlyTheSecondPressOfAPairDoesNotClick) {
  WindowDriver driver;
  ReadyKey(driver, "Ik5");
  HandlerLog log;
  Watch(driver.Get("Ik5"), log);
  const tk::Point at = driver.CentreOf("Ik5");
  // Only the one press is sent, with no earlier presses before it, so the result must follow from
  // its count and not from remembered input: 3 clicks, 4 does not.
  driver.Queue(
      tk::MouseEvent{tk::MouseEvent::Kind::kDown, tk::MouseButton::kLeft, at, GetParam().count});
  driver.Queue(tk::MouseEvent{tk::MouseEvent::Kind::kUp, tk::MouseButton::kLeft, at});
  driver.Settle();
  EXPECT_EQ(log.clicks, GetParam().clicks);
  // The normal look must return even for the counts that give no click.
  EXPECT_TRUE(driver.Get("Ik5").Visible());
  EXPECT_FALSE(driver.Get("IkD5").Visible());
}

INSTANTIATE_TEST_SUITE_P(Counts, PressCountTest,
                         testing::Values(PressCountCase{"First", 1, 1}, PressCountCase{"Second", 2, 0},
                                         PressCountCase{"ThirdStartsANewPair", 3, 1},
                                         PressCountCase{"Fourth", 4, 0}),
                         [](const testing::TestParamInfo<PressCountCase>& info) {
                           return info.param.name;
                         });

TEST(InputRulesTest, TheGirlsPressedPictureLiesTwoPixelsLowerAndNothingElseChanges) {
  WindowDriver driver;
  driver.Get("ImA").SetVisible(true);
  // The comma operator runs Settle first, so the frame is painted before it is read. `before` is a
  // copy of its own, which the later painting cannot change.
  const tk::Bitmap before = (driver.Settle(), driver.Platform().Frame());
  driver.Press("ImA");
  EXPECT_TRUE(driver.Get("ImDA").Visible());
  EXPECT_EQ(driver.Get("ImDA").Top(), 130);
  // Called for its effect; the returned colour is not used. `during` is read only after this.
  driver.PixelAt(0, 0);  // paints
  const tk::Bitmap& during = driver.Platform().Frame();
  // Covers columns 8 to 72 and rows 128 to 196, which takes in the picture's pressed top at 130.
  // Changes inside are expected and skipped.
  const tk::Rect girl{8, 128, 65, 69};
  // Looks at every third row and column, one pixel in nine, to keep the comparison quick.
  for (int y = 0; y < before.Height(); y += 3) {
    for (int x = 0; x < before.Width(); x += 3) {
      if (girl.Contains({x, y})) continue;
      ASSERT_EQ(during.At(x, y), before.At(x, y)) << x << "," << y;
    }
  }
}

// A handler that opens a box on the click finds the button still in its pressed look, as the box
// will show it beneath; the normal look comes back once the handler is done.
TEST(InputRulesTest, ThePressedLookLastsUntilTheClickHandlerHasRun) {
  WindowDriver driver;
  bool pressed_during_click = false;
  // Replaces the button's own handler, so no lesson step follows. The look has to be noted from
  // inside the handler, because it is back to normal by the time Click returns.
  driver.Get("ImSum").on_click = [&](tk::Component&) {
    pressed_during_click = !driver.Get("ImSum").Visible() && driver.Get("ImDSum").Visible();
  };
  driver.Click("ImSum");
  EXPECT_TRUE(pressed_during_click);
  EXPECT_TRUE(driver.Get("ImSum").Visible());
  EXPECT_FALSE(driver.Get("ImDSum").Visible());
}

TEST(InputRulesTest, ABareMouseMoveOrAnotherButtonPressesNothing) {
  WindowDriver driver;
  HandlerLog log;
  Watch(driver.Get("ImSum"), log);
  const tk::Point at = driver.CentreOf("ImSum");
  // Watch keeps the button's real handlers in place, so a wrongly accepted button would show both
  // in the counts and in the look.
  driver.PressAt(at, tk::MouseButton::kRight);
  driver.ReleaseAt(at, tk::MouseButton::kRight);
  driver.PressAt(at, tk::MouseButton::kMiddle);
  driver.ReleaseAt(at, tk::MouseButton::kMiddle);
  EXPECT_EQ(log.downs + log.clicks + log.ups, 0);
  EXPECT_TRUE(driver.Get("ImSum").Visible());
  EXPECT_FALSE(driver.Get("ImDSum").Visible());
}

TEST(InputRulesTest, TheAdditionButtonStaysInItsNormalLookAfterItsClickDisablesIt) {
  WindowDriver driver;
  // Runs the real handler, which disables the button while it is still in its pressed look.
  // Restoring the normal look must therefore not depend on the button being enabled.
  driver.Click("ImSum");
  EXPECT_TRUE(driver.Get("ImSum").Visible());
  EXPECT_FALSE(driver.Get("ImSum").Enabled());
  EXPECT_FALSE(driver.Get("ImDSum").Visible());
  // Now disabled, the button must not even show the pressed look.
  driver.Press("ImSum");
  EXPECT_FALSE(driver.Get("ImDSum").Visible());
  driver.Release("ImSum");
}

struct HitCase {
  const char* name;
  tk::Point at;
  const char* expected;
};

class HitTestTest : public testing::TestWithParam<HitCase> {};

TEST_P(HitTestTest, ThePressReachesTheTopmostVisibleEnabledComponent) {
  WindowDriver driver;
  // All the overlapping components are made ready together, so stacking alone decides which one is
  // hit. With one of them hidden, the case would pass without testing the order.
  for (const char* name : {"Ik2", "Ik3", "Ik0", "ImSnd", "ImVv", "ImZd", "ImContin"})
    ReadyKey(driver, name);
  // Asks the window directly; no event is queued and no handler runs.
  tk::Component* hit = driver.Window().HitTest(GetParam().at);
  ASSERT_NE(hit, nullptr);
  EXPECT_EQ(hit->Name(), GetParam().expected);
}

// The points lie where components overlap or just beside it: at x 980 row 517 still belongs to key
// 2, while row 519 already belongs to the erase button.
INSTANTIATE_TEST_SUITE_P(Overlaps, HitTestTest,
                         testing::Values(HitCase{"EraseAboveKeyTwo", {980, 519}, "ImSnd"},
                                         HitCase{"EraseAboveKeyThree", {1030, 520}, "ImSnd"},
                                         HitCase{"KeyTwoAboveTheSharedRows", {980, 517}, "Ik2"},
                                         HitCase{"EraseAboveKeyZerosLastColumn", {960, 540}, "ImSnd"},
                                         HitCase{"EnterAboveKeyZerosLowestRow", {930, 576}, "ImVv"},
                                         HitCase{"ContinueAboveTaskButton", {400, 320}, "ImContin"},
                                         HitCase{"ExitButtonAboveAll", {20, 20}, "Button1"}),
                         [](const testing::TestParamInfo<HitCase>& info) { return info.param.name; });

TEST(InputRulesTest, AClickWhereContinueCoversTheTaskButtonReachesContinueOnly) {
  WindowDriver driver;
  ReadyKey(driver, "ImZd");
  ReadyKey(driver, "ImContin");
  HandlerLog task;
  HandlerLog next;
  Watch(driver.Get("ImZd"), task);
  // Replaced, not wrapped, so that the click is counted without running the lesson's own step.
  driver.Get("ImContin").on_click = [&next](tk::Component&) { ++next.clicks; };
  driver.Click("ImContin");
  EXPECT_EQ(next.clicks, 1);
  EXPECT_EQ(task.downs + task.clicks + task.ups, 0);
}

TEST(InputRulesTest, EnterAndSpacePressTheExitButtonAndTypedDigitsDoNothing) {
  WindowDriver driver;
  int exits = 0;
  // Stands in for the exit question, which would otherwise open a loop of its own at the first
  // key.
  driver.Get("Button1").on_click = [&exits](tk::Component&) { ++exits; };
  driver.Tap(tk::Key::kEnter);
  EXPECT_EQ(exits, 1);
  driver.KeyDown(tk::Key::kSpace);
  EXPECT_EQ(exits, 1);  // the space bar clicks on release, as push buttons do
  driver.KeyUp(tk::Key::kSpace);
  EXPECT_EQ(exits, 2);
  driver.Queue(tk::KeyEvent{true, true, tk::Key::kEnter, 0});  // auto-repeat of a held key
  driver.Tap(tk::Key::kOther);
  driver.Tap(tk::Key::kLetter, 'Y');
  // Still 2: neither the repeated Enter, nor an unlisted key, nor a letter presses the button.
  EXPECT_EQ(exits, 2);
}

// The exit question comes with the space bar also while a picture button is held: the picture shows
// its normal look again, and its release, which reaches no one, clicks nothing.
TEST(InputRulesTest, SpaceWhileAPictureIsHeldAsksTheExitQuestion) {
  WindowDriver driver;
  std::string asked;
  // The question runs its own loop inside the Tap below, so the test cannot answer it after that
  // call. The hook does so from within, once the box is open.
  driver.Platform().SetIdleHook([&] {
    const tk::MessageBox* box = driver.App().OpenBox();
    // Nothing to do before the box opens, or once its text has been noted; this keeps the answer
    // to a single key.
    if (!box || !asked.empty()) return false;
    asked = box->Text();
    // 'N' declines, which is why the window must still be open at the end.
    driver.Queue(tk::KeyEvent{true, false, tk::Key::kLetter, 'N'});
    return true;
  });
  // Pressed without a release, so the picture is still held when the space bar comes.
  driver.Press("ImSum");

  driver.Tap(tk::Key::kSpace);

  EXPECT_EQ(asked, "РЕЗУЛЬТАТ БУДЕТ СОХРАНЕН. ЗАВЕРШИТЬ?");
  EXPECT_TRUE(driver.Get("ImSum").Visible());
  EXPECT_FALSE(driver.Get("ImDSum").Visible());
  driver.Release("ImSum");
  // A click on ImSum disables it, so finding it enabled proves that the late release did not
  // click.
  EXPECT_TRUE(driver.Get("ImSum").Enabled()) << "the held picture clicked after the question";
  EXPECT_FALSE(driver.Window().Closed());
}

}  // namespace
