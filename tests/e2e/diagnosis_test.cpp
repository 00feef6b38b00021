// The diagnosis through the real program: a child who never adds the carry, played from the screen,
// is named so on the parents' page and in --history.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/e2e/HistoryPlay.h"
#include "tests/e2e/ProgramTest.h"
#include "tests/e2e/TaskDigits.h"

namespace e2e {
namespace {

// Both addends may have three digits here, so most tasks carry somewhere.
constexpr int kStartScore = 11;
// The diagnosis names a procedure from three answers it explains.
constexpr int kCarryTasks = 3;

// What a child who adds each column on its own writes: every column's units, no carry anywhere.
int WithoutCarries(const Task& task) {
  int written = 0;
  int place_value = 1;
  for (int place = 0; place < std::max(Places(task.first), Places(task.second));
       ++place, place_value *= 10) {
    written += (Digit(task.first, place) + Digit(task.second, place)) % 10 * place_value;
  }
  return written;
}

// A carry into a column that the addends have: dropping only the carry into a new leftmost column
// would not explain the answer, so the diagnosis must name the carry ignored everywhere.
bool CarriesInside(const Task& task) {
  const int columns = std::max(Places(task.first), Places(task.second));
  int carry = 0;
  for (int place = 0; place + 1 < columns; ++place) {
    carry = (Digit(task.first, place) + Digit(task.second, place) + carry) / 10;
    if (carry) return true;
  }
  return false;
}

// Types `number` column by column and checks it; the program answers with the error sound.
void CheckWrong(LessonPlayer& player, int number) {
  int rest = number;
  for (int place = 0; place < Places(number); ++place, rest /= 10) player.TypeDigit(place, rest % 10);
  player.WaitForSumRow(number);
  player.PressEnter();
}

class DiagnosisTest : public ProgramTest {};

TEST_F(DiagnosisTest, AChildWhoNeverAddsTheCarryIsNamedOnThePage) {
  AppSession& session = StartProgram(kScreens[0]);
  session.WriteWorkingFile("AS.txt", std::to_string(kStartScore));
  LessonPlayer player(session);
  player.StartLesson();
  // Tasks without a carry are solved at once, as this child would solve them.
  int carry_tasks = 0;
  bool carried_inside = false;
  for (bool first = true; carry_tasks < kCarryTasks || !carried_inside; first = false) {
    if (!first) player.Continue();
    const Task task = player.ReadTask();
    const int sum = task.first + task.second;
    const int written = WithoutCarries(task);
    SCOPED_TRACE(std::to_string(task.first) + " + " + std::to_string(task.second));
    if (written == sum) {
      player.SolveTask();
      continue;
    }
    CheckWrong(player, written);
    player.TypeSum(sum);
    player.PressEnter();
    player.WaitForContinue();
    ++carry_tasks;
    carried_inside = carried_inside || CarriesInside(task);
  }
  ASSERT_EQ(player.ExitWithYes(), ExitStatus{});

  ExitStatus status;
  RunHistoryCommand(session, {"--report", "page.html"}, status);
  EXPECT_EQ(status, ExitStatus{});
  const std::string page = session.ReadWorkingFile("page.html");
  EXPECT_NE(page.find("data-finding=\"carry-ignored\""), std::string::npos) << page;
  EXPECT_EQ(page.find("data-finding=\"final-carry-dropped\""), std::string::npos);

  const std::string text = RunHistoryCommand(session, {"--history"}, status);
  EXPECT_EQ(status, ExitStatus{}) << text;
  EXPECT_NE(text.find("carry-ignored: "), std::string::npos) << text;
}

}  // namespace
}  // namespace e2e
