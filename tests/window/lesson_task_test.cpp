// Drawing a task: the difficulty ladder with its draws in order and range, the labels, and 0 + 0 kept
// out.
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "tests/window/LessonSupport.h"

namespace lesson_test {
namespace {

// The addend rows as shown, hundreds to units of each, with "." for a blank box: "305 ..1".
std::string AddendRows(WindowDriver& driver) {
  std::string rows;
  for (const char* name : {"LS1T", "LS1S", "LS1D", "LS1E", "", "LS2T", "LS2S", "LS2D", "LS2E"}) {
    if (!*name) {
      rows += ' ';
      continue;
    }
    const std::string& caption = driver.GetLabel(name).Caption();
    rows += caption.empty() ? "." : caption;
  }
  return rows;
}

struct LadderCase {
  int score;
  std::vector<int> draws;   // what the generator gives, in order
  std::vector<int> ranges;  // the range of each draw, in order
  int first;
  int second;
  std::string rows;  // thousands to units of each addend
};

void PrintTo(const LadderCase& c, std::ostream* os) { *os << "score " << c.score; }

class TaskLadderTest : public LessonTest, public testing::WithParamInterface<LadderCase> {};

TEST_P(TaskLadderTest, DrawsInOrderAndRangeAndShowsNoLeadingZero) {
  const LadderCase& c = GetParam();
  OpenWorksheet(driver_);
  driver_.Lesson().Score = c.score;
  driver_.Random().values.assign(c.draws.begin(), c.draws.end());

  driver_.Click("ImZd");

  EXPECT_EQ(driver_.Random().ranges, c.ranges);
  EXPECT_EQ(driver_.Lesson().S1, c.first);
  EXPECT_EQ(driver_.Lesson().S2, c.second);
  EXPECT_EQ(driver_.Lesson().RightSum, c.first + c.second);
  EXPECT_EQ(AddendRows(driver_), c.rows);
  EXPECT_EQ(SumRow(driver_), ".....");
}

// Units digits are 1 + a draw from 0..7 below score 10, so a draw of 4 gives 5 there.
INSTANTIATE_TEST_SUITE_P(
    Ladder, TaskLadderTest,
    testing::Values(LadderCase{5, {4, 0, 2, 3}, {8, 9, 8, 9}, 5, 33, "...5 ..33"},
                    LadderCase{-7, {7, 8, 0, 0}, {8, 9, 8, 9}, 88, 1, "..88 ...1"},
                    LadderCase{6, {4, 0, 3, 0, 0}, {8, 9, 9, 8, 9}, 305, 1, ".305 ...1"},
                    LadderCase{9, {0, 5, 0, 7, 8}, {8, 9, 9, 8, 9}, 51, 88, "..51 ..88"},
                    LadderCase{10, {0, 0, 0, 7, 0}, {9, 9, 9, 9, 9}, 0, 7, "...0 ...7"},
                    LadderCase{11, {1, 2, 0, 3, 4, 5}, {9, 9, 9, 9, 9, 9}, 21, 543, "..21 .543"}),
    [](const testing::TestParamInfo<LadderCase>& info) {
      return "Score" + std::string(info.param.score < 0 ? "Minus" : "") +
             std::to_string(std::abs(info.param.score));
    });

TEST_F(LessonTest, ZeroPlusZeroIsDrawnAgainWhole) {
  OpenWorksheet(driver_);
  driver_.Lesson().Score = 11;
  driver_.Random().values = {0, 0, 0, 0, 0, 0, /* again: */ 4, 0, 0, 0, 3, 0};

  driver_.Click("ImZd");

  EXPECT_EQ(driver_.Random().ranges, std::vector<int>(12, 9));
  EXPECT_EQ(driver_.Lesson().S1, 4);
  EXPECT_EQ(driver_.Lesson().S2, 30);
  EXPECT_EQ(driver_.Lesson().RightSum, 34);
  EXPECT_EQ(AddendRows(driver_), "...4 ..30");
}

TEST_F(LessonTest, NextTaskBlanksTheSumAndKeepsThePointerWhereItStood) {
  OpenWorksheet(driver_);
  StartFirstTask(driver_, 12, 13);
  TypeSum(driver_, 25);
  driver_.Click("ImVv");
  WaitForFall(driver_);
  driver_.Click("LSuS");  // the sum boxes answer clicks between tasks too

  StartNextTask(driver_, 4, 5);

  EXPECT_EQ(SumRow(driver_), ".....");
  EXPECT_EQ(AddendRows(driver_), "...4 ...5");
  EXPECT_EQ(driver_.Lesson().SelColumn, SumColumn::kNone);
  EXPECT_TRUE(driver_.Get("ImT").Visible());
  EXPECT_EQ(driver_.Get("ImT").Left(), 944);
}

}  // namespace
}  // namespace lesson_test
