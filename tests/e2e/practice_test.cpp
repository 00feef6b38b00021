// Tasks chosen from the answers through the real program: with the girl's switch turned on, a child
// who writes each column's whole total is asked the tasks that tell its way of adding from another,
// as --history offers them, and once it is named meets tasks its habit gets wrong.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "tests/e2e/ColumnTotalsChild.h"
#include "tests/e2e/HistoryPlay.h"
#include "tests/e2e/ProgramTest.h"

namespace e2e {
namespace {

// The top rung, where a right answer moves no task to another rung: a telling task offered after
// one task still fits the next.
constexpr int kStartScore = 11;
// Named after a handful of tasks with the telling ones asked; far fewer than this.
constexpr int kTasksUntilNamedAtMost = 15;
constexpr int kTasksAfterNamed = 10;
// --history lists the pupil's last ten tasks.
constexpr size_t kTasksListed = 10;

std::string TaskKey(const Task& task) {
  return std::to_string(task.first) + "+" + std::to_string(task.second);
}

// The telling tasks --history offers, in its order: "    telling 16+56: 72 right; ...".
std::vector<std::string> TellingOffered(const std::string& history) {
  std::vector<std::string> offered;
  std::istringstream lines(history);
  const std::string mark = "    telling ";
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with(mark))
      offered.push_back(line.substr(mark.size(), line.find(':') - mark.size()));
  }
  return offered;
}

// The first telling task offered that was not asked yet: the one the lesson must give next.
std::string NextTelling(const std::vector<std::string>& offered, const std::vector<std::string>& asked) {
  for (const std::string& task : offered) {
    if (std::find(asked.begin(), asked.end(), task) == asked.end()) return task;
  }
  return "";
}

// The line --history gives `task` among the last tasks marks it chosen to tell causes apart.
bool MarkedTelling(const std::string& history, const Task& task) {
  const std::string shown =
      "  " + std::to_string(task.first) + " + " + std::to_string(task.second) + " = ";
  std::istringstream lines(history);
  for (std::string line; std::getline(lines, line);) {
    if (line.find(shown) != std::string::npos && line.ends_with("(chosen: telling)")) return true;
  }
  return false;
}

class PracticeTest : public ProgramTest {};

TEST_F(PracticeTest, AChildWhoWritesColumnTotalsIsAskedTheTellingTasksThenTasksItsHabitGetsWrong) {
  AppSession& session = StartProgram(kScreens[0]);
  session.WriteWorkingFile("AS.txt", std::to_string(kStartScore));
  ExitStatus status;
  const std::string turned = RunHistoryCommand(session, {"--practice", "girl", "on"}, status);
  ASSERT_EQ(status, ExitStatus{}) << turned;
  LessonPlayer player(session);
  player.StartLesson();

  // Until named: each task is the first telling task --history offered and the lesson has not asked
  // yet, or, when there is none, the ladder's draw.
  std::vector<history::TaskReason> expected;
  std::vector<std::string> asked;
  std::vector<Task> played;
  std::string history = RunHistoryCommand(session, {"--history"}, status);
  while (history.find("column-sums-written: ") == std::string::npos) {
    ASSERT_LT(std::ssize(expected), kTasksUntilNamedAtMost) << history;
    if (!expected.empty()) player.Continue();
    const Task task = player.ReadTask();
    const std::string due = NextTelling(TellingOffered(history), asked);
    expected.push_back(due.empty() ? history::TaskReason::kDrawn : history::TaskReason::kTelling);
    if (!due.empty()) {
      EXPECT_EQ(TaskKey(task), due) << history;
      asked.push_back(due);
    }
    played.push_back(task);
    PlayColumnTotals(player, task);
    history = RunHistoryCommand(session, {"--history"}, status);
    ASSERT_EQ(status, ExitStatus{}) << history;
  }
  EXPECT_FALSE(asked.empty()) << "no telling task was asked before the child was named";
  for (size_t task = played.size() - std::min(played.size(), kTasksListed); task < played.size();
       ++task) {
    if (expected[task] == history::TaskReason::kTelling) {
      EXPECT_TRUE(MarkedTelling(history, played[task])) << history;
    }
  }

  int habit_wrong = 0;
  for (int after = 0; after < kTasksAfterNamed; ++after) {
    player.Continue();
    const Task task = player.ReadTask();
    habit_wrong += ColumnTotalsGoWrong(task) ? 1 : 0;
    PlayColumnTotals(player, task);
  }
  EXPECT_GE(habit_wrong, kTasksAfterNamed / 2);
  ASSERT_EQ(player.ExitWithYes(), ExitStatus{});

  std::vector<history::TaskReason> reasons = RecordedReasons(session);
  ASSERT_EQ(reasons.size(), expected.size() + kTasksAfterNamed);
  reasons.resize(expected.size());
  EXPECT_EQ(reasons, expected);
}

}  // namespace
}  // namespace e2e
