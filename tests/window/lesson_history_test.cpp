// What the lesson tells its history: the pupil, each task as drawn, each check with the boxes as
// shown and the lesson's own verdict, help, and the solve with the point as the chest counts it.
#include <string>
#include <vector>

#include "tests/window/LessonSupport.h"

namespace lesson_test {
namespace {

TEST_F(LessonTest, TellsTheHistoryEveryStepOfThreeTasks) {
  WriteFile("AS.txt", "11");
  OpenWorksheet(driver_);
  StartFirstTask(driver_, 47, 38);
  Type(driver_, "E5 D8 Vv");
  WaitForFall(driver_);
  StartNextTask(driver_, 570, 480);
  // The thousands' 1 left out, a hole in the tens; then the right sum.
  Type(driver_, "E0 S0 Vv D5 T1 Vv");
  WaitForFall(driver_);
  StartNextTask(driver_, 12, 13);
  Type(driver_, "Halp E5 D2 Vv");

  EXPECT_EQ(driver_.History().calls,
            (std::vector<std::string>{"pupil AS read", "shown 47+38 at 11", "checked ___85 right",
                                      "solved point", "shown 570+480 at 12", "checked __0_0 wrong",
                                      "checked _1050 right", "solved point", "shown 12+13 at 13", "help",
                                      "checked ___25 right", "solved no point"}));
}

// A chosen task is shown and recorded with its reason, drawing nothing; one the ladder could not have
// drawn at the score (a hundreds digit below the second rung, a 9) gives way to the ladder's own draw.
TEST_F(LessonTest, ShowsAChosenTaskThatFitsTheLadderAndDrawsInsteadOfOneThatDoesNot) {
  WriteFile("AS.txt", "3");
  OpenWorksheet(driver_);
  driver_.Chooser().tasks = {{16, 56, history::TaskReason::kTelling},
                             {160, 56, history::TaskReason::kTelling},
                             {19, 56, history::TaskReason::kAimed}};
  driver_.Click("ImZd");
  EXPECT_TRUE(driver_.Random().ranges.empty()) << "a chosen task draws nothing";
  EXPECT_EQ(driver_.GetLabel("LS1D").Caption() + driver_.GetLabel("LS1E").Caption(), "16");
  Type(driver_, "E2 D7 Vv");
  WaitForFall(driver_);
  StartNextTask(driver_, 12, 13);
  Type(driver_, "E5 D2 Vv");
  WaitForFall(driver_);
  StartNextTask(driver_, 31, 44);

  EXPECT_EQ(driver_.Chooser().asked, (std::vector<std::string>{"AS at 3", "AS at 4", "AS at 5"}));
  const std::vector<std::string>& calls = driver_.History().calls;
  EXPECT_EQ(std::vector<std::string>(calls.begin(), calls.begin() + 5),
            (std::vector<std::string>{"pupil AS read", "shown 16+56 at 3 telling", "checked ___72 right",
                                      "solved point", "shown 12+13 at 4"}));
  EXPECT_EQ(calls.back(), "shown 31+44 at 5");
}

TEST_F(LessonTest, TellsTheHistoryWhenTheScoreFileCouldNotBeRead) {
  WriteFile("AS.txt", "not a number");
  OpenWorksheet(driver_);
  ASSERT_FALSE(driver_.History().calls.empty());
  EXPECT_EQ(driver_.History().calls.front(), "pupil AS unread");
}

}  // namespace
}  // namespace lesson_test
