// The diagnosis through the real program: a child who never adds the carry and one who writes each
// column's whole total, played from the screen, are named so on the parents' page and in --history.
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

// What a child who writes each column's whole total under it writes, carrying nothing:
// 47 + 38 -> 7|15 -> 715, 74 + 56 -> 12|10 -> 1210.
int ColumnTotalsWritten(const Task& task) {
  int written = 0;
  int place_value = 1;
  for (int place = 0; place < std::max(Places(task.first), Places(task.second)); ++place) {
    const int total = Digit(task.first, place) + Digit(task.second, place);
    written += total * place_value;
    place_value *= total >= 10 ? 100 : 10;
  }
  return written;
}

// A column left of the units overflows: a child who works from the left carries its ten into the
// column on the right, so only such tasks tell that child from one who writes every total whole.
bool OverflowsLeftOfTheUnits(const Task& task) {
  for (int place = 1; place < std::max(Places(task.first), Places(task.second)); ++place) {
    if (Digit(task.first, place) + Digit(task.second, place) >= 10) return true;
  }
  return false;
}

// The five sum boxes, typed from the units, show a longer number's rightmost five digits.
static_assert(kSumPlaces == 5);
constexpr int kSumRowHolds = 100'000;

// Types `number` column by column from the units until the boxes run out and checks it; the program
// answers with the error sound. Returns how many boxes now hold a digit.
int CheckWrong(LessonPlayer& player, int number) {
  const int filled = std::min(Places(number), kSumPlaces);
  for (int place = 0; place < filled; ++place) player.TypeDigit(place, Digit(number, place));
  player.WaitForSumRow(number % kSumRowHolds);
  player.PressEnter();
  return filled;
}

// The finding `key` named on the parents' page and in --history; returns the page.
std::string ExpectNamed(AppSession& session, const std::string& key) {
  ExitStatus status;
  RunHistoryCommand(session, {"--report", "page.html"}, status);
  EXPECT_EQ(status, ExitStatus{});
  const std::string page = session.ReadWorkingFile("page.html");
  EXPECT_NE(page.find("data-finding=\"" + key + "\""), std::string::npos) << page;
  const std::string text = RunHistoryCommand(session, {"--history"}, status);
  EXPECT_EQ(status, ExitStatus{}) << text;
  EXPECT_NE(text.find(key + ": "), std::string::npos) << text;
  return page;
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

  const std::string page = ExpectNamed(session, "carry-ignored");
  EXPECT_EQ(page.find("data-finding=\"final-carry-dropped\""), std::string::npos);
}

// Fifteen or so tasks, as a parent's child plays an afternoon, and enough among them that only this
// way of adding explains.
constexpr int kColumnTotalsTasks = 15;
constexpr int kOverflowsLeftOfTheUnits = 2;

TEST_F(DiagnosisTest, AChildWhoWritesEachColumnsWholeTotalIsNamedOnThePage) {
  AppSession& session = StartProgram(kScreens[0]);
  session.WriteWorkingFile("AS.txt", std::to_string(kStartScore));
  LessonPlayer player(session);
  player.StartLesson();
  int overflows_left = 0;
  for (int played = 0; played < kColumnTotalsTasks || overflows_left < kOverflowsLeftOfTheUnits;
       ++played) {
    if (played > 0) player.Continue();
    const Task task = player.ReadTask();
    const int sum = task.first + task.second;
    const int written = ColumnTotalsWritten(task);
    SCOPED_TRACE(std::to_string(task.first) + " + " + std::to_string(task.second) + " -> " +
                 std::to_string(written));
    if (written == sum) {
      player.SolveTask();
      continue;
    }
    // The child's answer is longer than the sum: its extra digits go before the sum is typed over it.
    const int filled = CheckWrong(player, written);
    for (int place = filled - 1; place >= Places(sum); --place) player.EraseDigit(place);
    player.TypeSum(sum);
    player.PressEnter();
    player.WaitForContinue();
    if (OverflowsLeftOfTheUnits(task)) ++overflows_left;
  }
  ASSERT_EQ(player.ExitWithYes(), ExitStatus{});

  ExpectNamed(session, "column-sums-written");
}

}  // namespace
}  // namespace e2e
