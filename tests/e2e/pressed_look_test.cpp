// A press held on the addition button shows its darker pressed picture; the release brings the
// button back and, through its click, offers the two pupils.
#include <gtest/gtest.h>

#include "tests/e2e/PixelChecks.h"
#include "tests/e2e/ProgramTest.h"

namespace e2e {
namespace {

constexpr int kBlend = 2;
// The pressed picture is the same drawing at 55 to 60 % of the brightness.
constexpr double kPressedAtMost = 0.8;
constexpr double kReleasedAtLeast = 0.95;

class PressedLookTest : public ProgramTest, public testing::WithParamInterface<Size> {};

TEST_P(PressedLookTest, AdditionButtonDarkensWhileHeldAndOffersThePupilsOnRelease) {
  AppSession& session = StartProgram(GetParam());
  const ScreenMapping& mapping = session.Mapping();
  const Rect button = mapping.ToScreen(kImSum.bounds).Inset(kBlend);
  const Rect girl = mapping.ToScreen(kImA.bounds).Inset(kBlend);
  const Rect boy = mapping.ToScreen(kImE.bounds).Inset(kBlend);
  const double normal = MeanBrightness(session.Screenshot(), button);

  session.PressOn(kImSum);
  const Observation held = session.WaitForScreen(
      [&](const Image& screen) { return MeanBrightness(screen, button) < kPressedAtMost * normal; });
  ASSERT_TRUE(held.held) << "brightness while held " << MeanBrightness(held.screen, button)
                         << ", before " << normal;
  // The click runs on release, not on press.
  EXPECT_FALSE(CoversBackground(held.screen, girl, kWindowGreen)) << "girl shown too early";

  session.Input().ReleaseLeft();
  const Observation released = session.WaitForScreen(
      [&](const Image& screen) { return MeanBrightness(screen, button) >= kReleasedAtLeast * normal; });
  ASSERT_TRUE(released.held) << "brightness after release " << MeanBrightness(released.screen, button)
                             << ", before " << normal;
  EXPECT_TRUE(CoversBackground(released.screen, girl, kWindowGreen)) << "the girl button is missing";
  EXPECT_TRUE(CoversBackground(released.screen, boy, kWindowGreen)) << "the boy button is missing";
}

INSTANTIATE_TEST_SUITE_P(Screens, PressedLookTest, testing::ValuesIn(kScreens), ScreenName);

}  // namespace
}  // namespace e2e
