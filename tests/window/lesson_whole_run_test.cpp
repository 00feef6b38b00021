// A whole run as a child plays it: twelve tasks with mistakes and help, then the exit with the score
// saved.
#include <string>
#include <vector>

#include "tests/window/LessonSupport.h"

namespace lesson_test {
namespace {

struct Task {
  int first;
  int second;
  const char* before_right_sum;  // what the child does before typing the right sum
};

TEST_F(LessonTest, TwelveTasksInARowEndWithTheRightScoreSaved) {
  WriteFile("AS.txt", "4\n");
  // From score 4 the tasks grow: a hundreds digit in the first addend from 6, units of 0 from 10,
  // hundreds in both from 11. Help costs its task's point; wrong answers cost nothing.
  const std::vector<Task> tasks = {
      {12, 13, ""},  {58, 67, "E9 Vv"},      {45, 3, "Halp"},   {7, 8, "E5 D1 D Snd Vv"},
      {305, 41, ""}, {888, 8, "E7 S0 Vv"},   {641, 27, ""},     {88, 77, ""},
      {120, 30, ""}, {802, 555, "T1 S1 Vv"}, {47, 305, "Halp"}, {406, 384, "Vv"},
  };
  constexpr int kWrongAnswers = 5;
  constexpr int kHelped = 2;
  OpenWorksheet(driver_);
  ASSERT_EQ(driver_.GetLabel("LBall").Caption(), " 4 ");

  int expected_score = 4;
  for (size_t i = 0; i < tasks.size(); ++i) {
    const Task& task = tasks[i];
    SCOPED_TRACE("task " + std::to_string(i + 1));
    if (i == 0) {
      StartFirstTask(driver_, task.first, task.second);
    } else {
      StartNextTask(driver_, task.first, task.second);
    }
    Type(driver_, task.before_right_sum);
    TypeSum(driver_, task.first + task.second);
    driver_.Click("ImVv");
    if (!driver_.Get("LbHelp").Visible()) ++expected_score;

    // The eleventh task falls with the first smiley again.
    const std::string smiley = "ImS" + std::to_string(i % 10 + 1);
    EXPECT_TRUE(driver_.Get(smiley).Visible()) << smiley;
    WaitForFall(driver_);
    EXPECT_FALSE(driver_.Get(smiley).Visible()) << smiley;
    EXPECT_EQ(driver_.GetLabel("LBall").Caption(), " " + std::to_string(expected_score) + " ");
    ASSERT_TRUE(driver_.Get("ImContin").Visible());
  }

  Exit(driver_, 'Y');

  EXPECT_EQ(ReadFile("AS.txt"), "14");
  EXPECT_TRUE(driver_.Window().Closed());
  EXPECT_EQ(TimesPlayed(driver_, "Sounds/Drum1.wav", true), 12 - kHelped);
  EXPECT_EQ(TimesPlayed(driver_, "Sounds/kuku.wav", true), kHelped);
  EXPECT_EQ(TimesPlayed(driver_, "Sounds/boing.wav", false), kWrongAnswers);
}

}  // namespace
}  // namespace lesson_test
