// Playing the history's lesson through the real window, and reading the history back from outside.
#include "tests/e2e/HistoryPlay.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>

#include "history/Database.h"
#include "history/HistoryReader.h"
#include "tests/e2e/TaskDigits.h"

namespace e2e {
namespace {

// Indexed by place, units first. These words begin the mistake text that ExpectCsvShows compares
// with the CSV's last field, so they must match its wording exactly.
constexpr const char* kPlaceNames[] = {"units", "tens", "hundreds", "thousands", "ten-thousands"};

// The lowest place that a carry comes into, if any.
std::optional<int> FirstCarryInto(const Task& task) {
  int carry = 0;
  // Addends have at most four digits, so a carry comes into place 1 to 4: for 47 + 85 the units
  // make 12, and the result is 1, the tens.
  for (int place = 0; place < 4; ++place) {
    carry = (Digit(task.first, place) + Digit(task.second, place) + carry) / 10;
    if (carry) return place + 1;
  }
  return std::nullopt;
}

// Types the right sum with the carried-into column one less, or left blank when it holds nothing but
// the carry (a blank box is left empty, whatever it should have held); presses Enter; then puts the
// column right and presses Enter again.
PlayedTask PlayForgottenCarry(LessonPlayer& player, const Task& task, int carried_into) {
  const int sum = task.first + task.second;
  // True when neither addend has a digit in that column, as in 7 + 8, where the 1 of 15 is nothing
  // but the carry.
  const bool only_carry = Places(task.first) <= carried_into && Places(task.second) <= carried_into;
  std::string boxes(5, '_');
  int shown = 0;
  int place_value = 1;
  for (int place = 0; place < Places(sum); ++place, place_value *= 10) {
    int digit = Digit(sum, place);
    if (place == carried_into) {
      // The loop header still advances place_value, and the skipped column adds nothing to shown,
      // just as WaitForSumRow counts a blank box: 7 + 8 is typed as a lone 5.
      if (only_carry) continue;
      // Adding 9 modulo 10 takes one off and turns 0 into 9: 47 + 85 = 132 is typed as 122, and 95
      // + 5 = 100 as 190.
      digit = (digit + 9) % 10;
    }
    player.TypeDigit(place, digit);
    boxes[4 - place] = static_cast<char>('0' + digit);
    shown += digit * place_value;
  }
  // The wrong digits must all show before Enter, or the check could meet a half-typed row and
  // record another answer.
  player.WaitForSumRow(shown);
  player.PressEnter();
  player.TypeDigit(carried_into, Digit(sum, carried_into));
  player.WaitForSumRow(sum);
  player.PressEnter();
  player.WaitForContinue();
  return {task, "right after a mistake", true, boxes.substr(boxes.find_first_not_of('_')),
          std::string(kPlaceNames[carried_into]) + (only_carry ? ": left empty" : ": carry forgotten")};
}

std::vector<std::string> Split(const std::string& text, const std::string& separator) {
  std::vector<std::string> parts;
  size_t start = 0;
  // Neighbouring separators give an empty part, so "a,,b" makes three. The separator must not be
  // empty, or the search would never move on.
  for (size_t at; (at = text.find(separator, start)) != std::string::npos;
       start = at + separator.size()) {
    parts.push_back(text.substr(start, at - start));
  }
  parts.push_back(text.substr(start));
  return parts;
}

}  // namespace

std::vector<PlayedTask> PlayRightCarryAndHelp(AppSession& session, LessonPlayer& player) {
  player.StartLesson();
  std::vector<PlayedTask> played;
  bool need_right = true, need_carry = true, need_help = true;
  // The first task with a carry gets the forgotten carry, whenever it comes. Among the others, the
  // first is solved right, the second with help, and later ones right again until a carry turns
  // up, so the result may hold more than three tasks.
  while (need_right || need_carry || need_help) {
    if (!played.empty()) player.Continue();
    const Task task = player.ReadTask();
    const std::optional<int> carried_into = FirstCarryInto(task);
    if (need_carry && carried_into) {
      played.push_back(PlayForgottenCarry(player, task, *carried_into));
      need_carry = false;
    } else if (need_right || !need_help) {
      player.SolveTask();
      played.push_back({task, "right at the first check", true, "", ""});
      need_right = false;
    } else {
      session.ClickOn(kImHalp);
      player.SolveTask();
      played.push_back({task, "solved with help", false, "", ""});
      need_help = false;
    }
  }
  return played;
}

int PointsOf(const std::vector<PlayedTask>& played) {
  int points = 0;
  for (const PlayedTask& task : played) points += task.point ? 1 : 0;
  return points;
}

std::string RunHistoryCommand(const AppSession& session, const std::vector<std::string>& arguments,
                              ExitStatus& status) {
  std::vector<std::string> argv = {E2E_PROGRAM_PATH};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  const std::filesystem::path output = session.WorkingFolder() / "command.log";
  // The output file is appended to: what an earlier command said is no part of this one's answer.
  std::filesystem::remove(output);
  // No display: these commands must not need one.
  status = RunCommand({.argv = argv,
                       .environment = {{"DISPLAY", ""}, {"SDL_VIDEODRIVER", "offscreen"}},
                       .working_folder = session.WorkingFolder().string(),
                       .output_file = output.string()},
                      std::chrono::seconds(60));
  return session.ReadWorkingFile("command.log");
}

std::vector<history::TaskReason> RecordedReasons(const AppSession& session) {
  // Read-only, so that looking at the history can neither change it nor create an empty one.
  history::Database database((session.WorkingFolder() / "history.sqlite").string(),
                             SQLITE_OPEN_READONLY);
  history::Statement tasks(database, "SELECT reason FROM tasks ORDER BY id");
  std::vector<history::TaskReason> reasons;
  while (tasks.Step()) reasons.push_back(history::ReasonFromCode(tasks.Int(0)));
  return reasons;
}

std::vector<Task> TasksRightAtOnce(history::Database& database) {
  std::vector<Task> tasks;
  history::HistoryReader reader(database);
  reader.Tasks().Every([&tasks](const history::TaskRecord& task) {
    if (task.outcome == history::Outcome::kFirstTry) tasks.push_back({task.addend1, task.addend2});
  });
  return tasks;
}

void ExpectCsvShows(const std::string& csv, const std::vector<PlayedTask>& played) {
  ASSERT_TRUE(csv.ends_with("\r\n")) << csv;
  // The last line ending is cut off first, or Split would add an empty row and the count at the
  // end would fail.
  std::vector<std::string> rows = Split(csv.substr(0, csv.size() - 2), "\r\n");
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(
      rows.front(),
      "pupil,task,shown,addend 1,addend 2,right sum,score,rung,outcome,point given,ended,help,check,"
      "checked,entered,check right,mistakes");
  rows.erase(rows.begin());
  size_t row = 0;
  for (const PlayedTask& task : played) {
    const bool wrong_first = !task.wrong_entered.empty();
    // The row index runs on across tasks while check restarts at 1. A forgotten carry in 47 + 85
    // takes two rows: check 1 with 122 entered, "no" and "tens: carry forgotten", then check 2
    // with 132, "yes" and no mistakes.
    for (int check = 1; check <= (wrong_first ? 2 : 1); ++check, ++row) {
      ASSERT_LT(row, rows.size()) << csv;
      SCOPED_TRACE(rows[row]);
      const std::vector<std::string> fields = Split(rows[row], ",");
      ASSERT_EQ(fields.size(), 17u);
      EXPECT_EQ(fields[0], "AS");
      EXPECT_EQ(fields[3], std::to_string(task.task.first));
      EXPECT_EQ(fields[4], std::to_string(task.task.second));
      EXPECT_EQ(fields[8], task.outcome);
      EXPECT_EQ(fields[9], task.point ? "yes" : "no");
      EXPECT_EQ(fields[11].empty(), task.outcome != "solved with help");
      EXPECT_EQ(fields[12], std::to_string(check));
      const bool right = !(wrong_first && check == 1);
      EXPECT_EQ(fields[14],
                right ? std::to_string(task.task.first + task.task.second) : task.wrong_entered);
      EXPECT_EQ(fields[15], right ? "yes" : "no");
      EXPECT_EQ(fields[16], right ? "" : task.mistakes);
    }
  }
  // Catches rows beyond those played; missing rows already stop at ASSERT_LT above.
  EXPECT_EQ(row, rows.size()) << csv;
}

}  // namespace e2e
