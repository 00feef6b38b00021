// The exit question on the Enter key: No keeps the window; Yes, with no pupil chosen yet, ends
// the program normally and writes no score file.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/e2e/PixelChecks.h"
#include "tests/e2e/ProgramTest.h"

namespace e2e {
namespace {

// Screen pixels at 1366 × 768, where the layout is shown 1:1. The question box is centred on the
// screen and far larger than this; the start screen has nothing there.
constexpr Size kScreen = kScreens[0];

class ExitQuestionTest : public ProgramTest {
 protected:
  void SetUp() override { StartProgram(kScreen); }

  Observation AskToExit() {
    session_->Input().Tap("Return");
    return session_->WaitForScreen([](const Image& screen) { return !ShowsGreenMiddle(screen); });
  }
};

TEST_F(ExitQuestionTest, EnterAsksAndNoKeepsTheWindowOpen) {
  ASSERT_TRUE(AskToExit().held) << "no box in the middle of the screen after Enter";

  session_->Input().Tap("n");
  const Observation answered = session_->WaitForScreen(ShowsGreenMiddle);
  EXPECT_TRUE(answered.held) << "the box stays after No";
  EXPECT_TRUE(session_->Program().Running());
  EXPECT_TRUE(
      CoversBackground(answered.screen, session_->Mapping().ToScreen(kImSum.bounds), kWindowGreen))
      << "the menu is gone";
}

TEST_F(ExitQuestionTest, YesWithNoPupilChosenEndsTheProgramAndWritesNothing) {
  ASSERT_TRUE(AskToExit().held) << "no box in the middle of the screen after Enter";

  session_->Input().Tap("y");
  const std::optional<ExitStatus> ended = session_->Program().WaitForExit(kScreenTimeout);
  ASSERT_TRUE(ended.has_value()) << "the program still runs after Yes";
  EXPECT_EQ(*ended, ExitStatus{});
  EXPECT_FALSE(std::filesystem::exists(session_->WorkingFolder() / "AS.txt"));
  EXPECT_FALSE(std::filesystem::exists(session_->WorkingFolder() / "ES.txt"));
}

}  // namespace
}  // namespace e2e
