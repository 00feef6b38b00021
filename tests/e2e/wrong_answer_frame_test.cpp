// A wrong sum is seen: a red frame round the sum row shows at once after the enter button, goes
// within a second, and the task stays as it was, still to be solved.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "tests/e2e/LessonPlayer.h"
#include "tests/e2e/ProgramTest.h"

namespace e2e {
namespace {

using std::chrono::milliseconds;
using std::chrono::steady_clock;

// Points on the frame's four sides, in layout pixels; the sum row's boxes lie inside it.
constexpr Point kOnTheFrame[] = {{843, 250}, {960, 203}, {1085, 250}, {960, 293}};
constexpr milliseconds kSeenWithin{333};
constexpr milliseconds kGoneBy{1000};

bool ShowsFrame(const AppSession& session, const Image& screen) {
  for (const Point at : kOnTheFrame) {
    const Rect pixel = session.Mapping().ToScreen({at.x, at.y, 1, 1});
    if (screen.At({pixel.left, pixel.top}) != kRed) return false;
  }
  return true;
}

class WrongAnswerFrameTest : public ProgramTest {};

TEST_F(WrongAnswerFrameTest, EnterWithAWrongSumFramesTheSumRowBrieflyAndKeepsTheTask) {
  AppSession& session = StartProgram(kScreens[0]);
  LessonPlayer player(session);
  player.StartLesson();
  const Task task = player.ReadTask();
  const int wrong_sum = task.first + task.second + 1;
  player.TypeSum(wrong_sum);
  ASSERT_FALSE(ShowsFrame(session, session.Screenshot()));

  const auto pressed = steady_clock::now();
  player.PressEnter();
  const Observation framed =
      session.WaitForScreen([&](const Image& screen) { return ShowsFrame(session, screen); }, kGoneBy);
  const auto seen_after = std::chrono::duration_cast<milliseconds>(steady_clock::now() - pressed);
  ASSERT_TRUE(framed.held) << "no frame round the sum row after a wrong sum";
  if (const char* keep = std::getenv("E2E_KEEP_SCREENSHOTS")) {
    std::filesystem::copy_file(session.LatestScreenshot(),
                               std::filesystem::path(keep) / "wrong-sum-framed.ppm",
                               std::filesystem::copy_options::overwrite_existing);
  }
  // How soon it showed is reported, not asserted: a loaded machine's screenshots lag behind the
  // screen. The window test holds the frame's own timing on the fake clock (at once, half a second).
  RecordProperty("frame_seen_after_ms", static_cast<int>(seen_after.count()));
  if (seen_after > kSeenWithin)
    std::printf("the frame was seen after %lld ms\n", static_cast<long long>(seen_after.count()));

  std::this_thread::sleep_until(pressed + kGoneBy);
  const Image later = session.Screenshot();
  EXPECT_FALSE(ShowsFrame(session, later)) << "the frame stays";
  EXPECT_FALSE(player.ShowsContinue(later));
  player.WaitForSumRow(wrong_sum);
  const Task still = player.ReadTask();
  EXPECT_EQ(still.first, task.first);
  EXPECT_EQ(still.second, task.second);

  player.TypeSum(task.first + task.second);
  player.PressEnter();
  player.WaitForContinue();
}

}  // namespace
}  // namespace e2e
