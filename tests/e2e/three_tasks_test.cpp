// Three tasks solved as a person would: the addends read off the screen, the sum typed column by
// column on the keypad, the enter button, the smiley's fall, the continue button. Each right sum
// earns a point, and the exit saves them.
#include <gtest/gtest.h>

#include <string>

#include "tests/e2e/LessonPlayer.h"
#include "tests/e2e/ProgramTest.h"

namespace e2e {
namespace {

// Above 10 both addends may have three digits, so a sum may reach the thousands column.
constexpr int kStartScore = 11;
constexpr int kTasks = 3;

class ThreeTasksTest : public ProgramTest {};

TEST_F(ThreeTasksTest, EachRightSumEarnsAPointThatTheExitSaves) {
  AppSession& session = StartProgram(kScreens[0]);
  session.WriteWorkingFile("AS.txt", std::to_string(kStartScore));
  LessonPlayer player(session);
  player.StartLesson();

  for (int task_number = 1; task_number <= kTasks; ++task_number) {
    SCOPED_TRACE("task " + std::to_string(task_number));
    player.SolveTask();
    player.Continue();
  }

  EXPECT_EQ(player.ExitWithYes(), ExitStatus{});
  EXPECT_EQ(session.ReadWorkingFile("AS.txt"), std::to_string(kStartScore + kTasks));
}

// The common screen and a 4K one: the layout enlarged by a real factor, read and played the same way.
class LargeScreenTaskTest : public ProgramTest, public testing::WithParamInterface<Size> {};

TEST_P(LargeScreenTaskTest, ARightSumEarnsAPointThatTheExitSaves) {
  AppSession& session = StartProgram(GetParam());
  session.WriteWorkingFile("AS.txt", std::to_string(kStartScore));
  LessonPlayer player(session);
  player.StartLesson();
  player.SolveTask();
  EXPECT_EQ(player.ExitWithYes(), ExitStatus{});
  EXPECT_EQ(session.ReadWorkingFile("AS.txt"), std::to_string(kStartScore + 1));
}

INSTANTIATE_TEST_SUITE_P(Screens, LargeScreenTaskTest,
                         testing::Values(Size{1920, 1080}, Size{3840, 2160}), ScreenName);

// The screen shrinks from 4K to the common size after the pupil is chosen: the window follows it, the
// choice is kept, and the task is played on the new screen.
TEST_F(ThreeTasksTest, AScreenThatShrinksWhileTheProgramRunsKeepsTheLesson) {
  AppSession& session = StartProgram({3840, 2160});
  session.WriteWorkingFile("AS.txt", std::to_string(kStartScore));
  LessonPlayer player(session);
  player.ChooseGirl();
  session.ShrinkScreen({1920, 1080});
  ASSERT_TRUE(session
                  .WaitForScreen([](const Image& screen) {
                    return screen.GetSize().width == 1920 && screen.GetSize().height == 1080 &&
                           ShowsWindowGreen(screen);
                  })
                  .held);
  player.StartFirstTask();
  player.LearnDigits();
  player.SolveTask();
  EXPECT_EQ(player.ExitWithYes(), ExitStatus{});
  EXPECT_EQ(session.ReadWorkingFile("AS.txt"), std::to_string(kStartScore + 1));
}

}  // namespace
}  // namespace e2e
