// The diagnosis through the real program: a child who never adds the carry and one who writes each
// column's whole total, played from the screen, are named so on the parents' page and in --history.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/e2e/ColumnTotalsChild.h"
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

// A column left of the units overflows: a child who works from the left carries its ten into the
// column on the right, so only such tasks tell that child from one who writes every total whole.
bool OverflowsLeftOfTheUnits(const Task& task) {
  for (int place = 1; place < std::max(Places(task.first), Places(task.second)); ++place) {
    if (Digit(task.first, place) + Digit(task.second, place) >= 10) return true;
  }
  return false;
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
    player.AnswerWrongThenRight(task, written);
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
    SCOPED_TRACE(std::to_string(task.first) + " + " + std::to_string(task.second) + " -> " +
                 std::to_string(ColumnTotalsWritten(task)));
    PlayColumnTotals(player, task);
    if (OverflowsLeftOfTheUnits(task)) ++overflows_left;
  }
  ASSERT_EQ(player.ExitWithYes(), ExitStatus{});

  ExpectNamed(session, "column-sums-written");
  // The practice switch was left off, as it is for every pupil at first: the ladder drew every task.
  const std::vector<history::TaskReason> reasons = RecordedReasons(session);
  EXPECT_GE(std::ssize(reasons), kColumnTotalsTasks);
  EXPECT_EQ(std::count(reasons.begin(), reasons.end(), history::TaskReason::kDrawn),
            std::ssize(reasons));
}

}  // namespace
}  // namespace e2e
