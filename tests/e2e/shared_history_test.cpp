// One history that two accounts share through its group: a copy of the program records as one user
// while a second copy starts as the history's owner and records too. Neither takes the other's log
// for a stranger's: every finished task of both is in the history, and the history holds together.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "history/Database.h"
#include "history/HistoryFile.h"
#include "tests/e2e/HistoryPlay.h"
#include "tests/e2e/LessonPlayer.h"
#include "tests/e2e/ProgramTest.h"

namespace e2e {
namespace {

constexpr uid_t kOwner = 1000;

struct SharedCase {
  const char* name;
  // The folder's and the history's group, which both copies run in. The user database makes nobody
  // a member of nogroup; of users, nobody is a member only for the first copy's run, which the second
  // copy cannot know: it waits for the first to end before it records.
  gid_t group;
};

void PrintTo(const SharedCase& row, std::ostream* out) { *out << row.name; }

void Give(const std::filesystem::path& path, gid_t group, mode_t mode) {
  if (chown(path.c_str(), kOwner, group) != 0 || chmod(path.c_str(), mode) != 0) {
    throw std::runtime_error("cannot give " + path.string() + " away");
  }
}

bool SameTasks(std::vector<Task> a, std::vector<Task> b) {
  std::sort(a.begin(), a.end());
  std::sort(b.begin(), b.end());
  return a == b;
}

void Solve(LessonPlayer& player, int count, std::vector<Task>& solved) {
  for (int i = 0; i < count; ++i) {
    solved.push_back(player.SolveTask());
    player.Continue();
  }
}

class SharedHistoryTest : public ProgramTest, public testing::WithParamInterface<SharedCase> {};

TEST_P(SharedHistoryTest, TwoAccountsRecordIntoOneHistoryAndKeepItWhole) {
  if (geteuid() != 0) GTEST_SKIP() << "only root may run the program as two users";
  const gid_t group = GetParam().group;
  TempFolder shared("column-addition-shared");
  Give(shared.Path(), group, 02770);
  const std::filesystem::path history = shared.Path() / history::kHistoryFileName;
  history::OpenForRecording(history.string());
  Give(history, group, 0660);
  std::ofstream(shared.Path() / "AS.txt") << "11";
  Give(shared.Path() / "AS.txt", group, 0660);

  AppSession& first = StartProgram(
      kScreens[0],
      {.unprivileged = true, .account = {kUnprivilegedUser, group}, .working_folder = shared.Path()});
  std::vector<Task> solved;
  LessonPlayer first_player(first);
  first_player.StartLesson();
  Solve(first_player, 2, solved);

  AppSession second(kScreens[0],
                    {.unprivileged = true, .account = {kOwner, group}, .working_folder = shared.Path()});
  LessonPlayer second_player(second);
  second_player.StartLesson();
  Solve(second_player, 2, solved);
  Solve(first_player, 2, solved);
  Solve(second_player, 1, solved);
  EXPECT_EQ(first_player.ExitWithYes(), ExitStatus{}) << first.ProgramOutput();
  EXPECT_EQ(second_player.ExitWithYes(), ExitStatus{}) << second.ProgramOutput();

  for (const AppSession* session : {&first, &second}) {
    EXPECT_EQ(session->ProgramOutput().find("history"), std::string::npos) << session->ProgramOutput();
  }
  for (const auto& entry : std::filesystem::directory_iterator(shared.Path())) {
    EXPECT_EQ(entry.path().filename().string().find(".foreign-"), std::string::npos) << entry.path();
  }
  history::Database database(history.string(), SQLITE_OPEN_READONLY);
  EXPECT_EQ(database.QueryText("PRAGMA integrity_check"), "ok");
  EXPECT_TRUE(SameTasks(TasksRightAtOnce(database), solved));
}

INSTANTIATE_TEST_SUITE_P(Groups, SharedHistoryTest,
                         testing::Values(SharedCase{"AGroupBothUsersAreIn", 65534},
                                         SharedCase{"AGroupTheFirstIsInOnlyForItsRun", 100}),
                         [](const testing::TestParamInfo<SharedCase>& info) { return info.param.name; });

}  // namespace
}  // namespace e2e
