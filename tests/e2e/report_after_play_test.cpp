// The parents' page after a real lesson: three tasks played in the window, then --report in the same
// folder shows exactly those three, and the chest's points.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/e2e/ChildProcess.h"
#include "tests/e2e/LessonPlayer.h"
#include "tests/e2e/ProgramTest.h"

namespace e2e {
namespace {

constexpr int kStartScore = 11;

// Matches do not overlap, as the search goes on after the end of each: "aa" is found twice in
// "aaaa". `part` must not be empty, or the search would never move on.
size_t Occurrences(const std::string& text, const std::string& part) {
  size_t count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
    ++count;
  return count;
}

class ReportAfterPlayTest : public ProgramTest {};

TEST_F(ReportAfterPlayTest, ThePageShowsTheThreeTasksJustPlayed) {
  AppSession& session = StartProgram(kScreens[0]);
  session.WriteWorkingFile("AS.txt", std::to_string(kStartScore));
  LessonPlayer player(session);
  player.ChooseGirl();
  player.StartFirstTask();
  player.LearnDigits();
  std::vector<Task> played;
  for (int task_number = 1; task_number <= 3; ++task_number) {
    played.push_back(player.SolveTask());
    // No Continue after the third task, so the lesson is left with exactly three played.
    if (task_number < 3) player.Continue();
  }
  // The exit saves the score, so the report has to come after it to show the new points.
  ASSERT_EQ(player.ExitWithYes(), ExitStatus{});

  // Both display variables are emptied: writing a named page must work without any desktop.
  const ExitStatus report = RunCommand({.argv = {E2E_PROGRAM_PATH, "--report", "page.html"},
                                        .environment = {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}},
                                        .working_folder = session.WorkingFolder().string()},
                                       std::chrono::seconds(30));
  ASSERT_EQ(report, ExitStatus{});
  const std::string page = session.ReadWorkingFile("page.html");
  EXPECT_NE(page.find("<dt>Всего задач</dt><dd>3</dd>"), std::string::npos);
  // One point for each task solved at the first check: 11 + 3 = 14.
  EXPECT_NE(page.find("<dt>Очки в сундуке</dt><dd>" + std::to_string(kStartScore + 3) + "</dd>"),
            std::string::npos);
  for (const Task& task : played) {
    const std::string sum = std::to_string(task.first + task.second);
    // The three cells are searched as one string, which ties the sum entered and the outcome to
    // this very task.
    EXPECT_NE(page.find("<td>" + std::to_string(task.first) + " + " + std::to_string(task.second) +
                        " = " + sum + "</td><td>" + sum + " ✓</td><td>верно с первого раза</td>"),
              std::string::npos)
        << task.first << " + " << task.second;
  }
  // The loop alone would still pass if the page listed a further task solved at the first check.
  EXPECT_EQ(Occurrences(page, "<td>верно с первого раза</td>"), 3u);
  // --report also writes a CSV named after the page beside it, with CRLF line ends.
  EXPECT_NE(session.ReadWorkingFile("page.csv").find("\r\n"), std::string::npos);
}

}  // namespace
}  // namespace e2e
