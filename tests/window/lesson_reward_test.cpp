// The reward: the smiley's fall tick by tick into the chest, and the score label on the chest.
#include <ostream>
#include <string>

#include "tests/window/LessonSupport.h"

namespace lesson_test {
namespace {

struct FallPoint {
  int tick;
  int smile_top;
  bool smiley_seen;
};

TEST_F(LessonTest, SmileyFallsTwoPixelsATickAndVanishesIntoTheChest) {
  // The top is 8 + 2 per tick: tick 150 gives 308 and tick 297 gives 602, where it stays. From 574
  // the smiley is hidden, yet the position goes on counting until the end.
  const FallPoint fall[] = {{0, 8, true},      {1, 10, true},     {150, 308, true},  {282, 572, true},
                            {283, 574, false}, {296, 600, false}, {297, 602, false}, {400, 602, false}};
  OpenWorksheet(driver_);
  StartFirstTask(driver_, 12, 13);
  TypeSum(driver_, 25);
  driver_.Click("ImVv");
  const tk::Component& smiley = driver_.Get("ImS1");

  int ticks = 0;
  for (const FallPoint& point : fall) {
    SCOPED_TRACE("tick " + std::to_string(point.tick));
    // Time is advanced by the distance from the previous point, so the ticks in the table must not
    // decrease.
    driver_.Advance((point.tick - ticks) * kTickMs);
    ticks = point.tick;
    // Checked for hidden points too, since the fall goes on after the smiley vanishes; the bounds
    // are compared only while it can be seen.
    EXPECT_EQ(driver_.Lesson().SmileTop, point.smile_top);
    EXPECT_EQ(smiley.Visible(), point.smiley_seen);
    if (point.smiley_seen) {
      EXPECT_EQ(smiley.Bounds(), (tk::Rect{1282, point.smile_top, 41, 41}));
    }
    // The timer stops, the score label changes and the continue buttons appear together on the
    // last tick, not when the smiley vanishes.
    const bool fallen = point.tick >= kFallTicks;
    EXPECT_EQ(driver_.Window().Timer1->Enabled(), !fallen);
    EXPECT_EQ(driver_.GetLabel("LBall").Caption(), fallen ? " 1 " : " 0 ");
    for (const char* name : {"ImContin", "ImUp", "ImDwn"})
      EXPECT_EQ(driver_.Get(name).Visible(), fallen) << name;
  }
}

// The window of the tests is 1366 layout pixels wide.
constexpr int kWindowRight = 1366;
// A label too wide for its place ends at the window's right edge.
constexpr int kEndsAtTheEdge = -1;

struct ScoreLabelCase {
  const char* file;
  int left;  // or kEndsAtTheEdge
  const char* caption;
};

void PrintTo(const ScoreLabelCase& c, std::ostream* os) { *os << "score file \"" << c.file << "\""; }

class ScoreLabelTest : public LessonTest, public testing::WithParamInterface<ScoreLabelCase> {};

TEST_P(ScoreLabelTest, MovesLeftAsTheNumberGrowsAndStaysOnTheScreen) {
  // Must be written before the worksheet opens, because that is when the score is read and the
  // label placed.
  WriteFile("AS.txt", GetParam().file);

  OpenWorksheet(driver_);

  const tk::Label& label = driver_.GetLabel("LBall");
  EXPECT_TRUE(label.Visible());
  EXPECT_EQ(label.Caption(), GetParam().caption);
  if (GetParam().left == kEndsAtTheEdge) {
    // The left edge of such a label depends on the width of its text, so the right edge is
    // compared instead.
    EXPECT_EQ(label.Bounds().Right(), kWindowRight);
  } else {
    EXPECT_EQ(label.Left(), GetParam().left);
  }
  EXPECT_LE(label.Bounds().Right(), kWindowRight);
}

// The place goes by the value, not the length of the text: -5 stands at 1280 like 9, two digits at
// 1273, and 100 and 12345 both at 1265. The two 32-bit limits are too wide for their place and are
// pushed left to end at the window's edge.
INSTANTIATE_TEST_SUITE_P(
    Scores, ScoreLabelTest,
    testing::Values(ScoreLabelCase{"9", 1280, " 9 "}, ScoreLabelCase{"10", 1273, " 10 "},
                    ScoreLabelCase{"99", 1273, " 99 "}, ScoreLabelCase{"100", 1265, " 100 "},
                    ScoreLabelCase{"12345", 1265, " 12345 "}, ScoreLabelCase{"-5", 1280, " -5 "},
                    ScoreLabelCase{"2147483647", kEndsAtTheEdge, " 2147483647 "},
                    ScoreLabelCase{"-2147483648", kEndsAtTheEdge, " -2147483648 "}));

TEST_F(LessonTest, ScoreLabelFollowsThePointWhenTheFallEnds) {
  WriteFile("AS.txt", "9");
  OpenWorksheet(driver_);
  StartFirstTask(driver_, 12, 13);
  TypeSum(driver_, 25);
  driver_.Click("ImVv");

  WaitForFall(driver_);

  EXPECT_EQ(driver_.GetLabel("LBall").Caption(), " 10 ");
  // Going from 9 to 10 crosses a step, so the label must move from 1280 to 1273 as well as change
  // its text.
  EXPECT_EQ(driver_.Get("LBall").Left(), 1273);
}

}  // namespace
}  // namespace lesson_test
