// The window keeps answering the window manager while the right answer's drum plays, and the drum
// still holds the lesson back: the enter button's click is not over until the drum has ended.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "tests/e2e/LessonPlayer.h"
#include "tests/e2e/PixelChecks.h"
#include "tests/e2e/ProgramTest.h"
#include "tests/e2e/WindowManagerPing.h"

namespace e2e {
namespace {

using std::chrono::milliseconds;

// A desktop greys out a window that leaves a ping unanswered for a few seconds; an answer within
// this is one that nobody notices.
constexpr milliseconds kPromptAnswer{100};
constexpr milliseconds kNoAnswer{5000};
// Well inside the drum's 1.5 s, after the release that starts it has reached the program.
constexpr milliseconds kIntoTheDrum{300};
constexpr int kBlend = 2;
constexpr double kPressedAtMost = 0.8;

class WindowPingTest : public ProgramTest {};

TEST_F(WindowPingTest, APingDuringTheDrumIsAnsweredAtOnce) {
  AppSession& session = StartProgram(kScreens[0]);
  LessonPlayer player(session);
  player.StartLesson();
  const Task task = player.ReadTask();
  player.TypeSum(task.first + task.second);
  WindowManagerPing ping(session.Display());
  ASSERT_TRUE(ping.Ping(kNoAnswer)) << "the window does not answer pings even when idle";

  const Rect enter = session.Mapping().ToScreen(kImVv.bounds).Inset(kBlend);
  const double normal = MeanBrightness(session.Screenshot(), enter);
  session.PressOn(kImVv);
  ASSERT_TRUE(session
                  .WaitForScreen([&](const Image& screen) {
                    return MeanBrightness(screen, enter) < kPressedAtMost * normal;
                  })
                  .held);
  session.Input().ReleaseLeft();
  std::this_thread::sleep_for(kIntoTheDrum);

  const std::optional<milliseconds> answer = ping.Ping(kNoAnswer);
  ASSERT_TRUE(answer) << "no answer at all";
  EXPECT_LT(answer->count(), kPromptAnswer.count())
      << "answered only after " << answer->count() << " ms";
  // The click that plays the drum has not ended: the enter button still shows its pressed look.
  EXPECT_LT(MeanBrightness(session.Screenshot(), enter), kPressedAtMost * normal);

  player.WaitForContinue();
}

}  // namespace
}  // namespace e2e
