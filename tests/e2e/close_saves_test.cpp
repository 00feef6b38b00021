// The desktop ends the lesson (the window's close, SIGTERM at shutdown, SIGHUP when the terminal
// closes or the session ends) right after a right answer: the point is saved without a question, and
// the program ends normally. A close that cannot save ends otherwise, says so in one line and leaves
// the history a note of it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "history/HistoryFile.h"
#include "history/HistoryReader.h"
#include "tests/e2e/DesktopClose.h"
#include "tests/e2e/LessonPlayer.h"
#include "tests/e2e/PixelChecks.h"
#include "tests/e2e/ProgramTest.h"

namespace e2e {
namespace {

struct CloseWay {
  const char* name;
  void (*close)(AppSession& session);
};

void PrintTo(const CloseWay& way, std::ostream* out) { *out << way.name; }

class CloseSavesTest : public ProgramTest, public testing::WithParamInterface<CloseWay> {};

TEST_P(CloseSavesTest, TheRightAnswersPointIsSaved) {
  AppSession& session = StartProgram(kScreens[0]);
  session.WriteWorkingFile("AS.txt", "41\n");
  LessonPlayer player(session);
  player.StartLesson();
  player.SolveTask();

  GetParam().close(session);

  EXPECT_EQ(session.Program().WaitForExit(kScreenTimeout), ExitStatus{});
  EXPECT_EQ(session.ReadWorkingFile("AS.txt"), "42");
}

INSTANTIATE_TEST_SUITE_P(
    Ways, CloseSavesTest,
    testing::Values(CloseWay{"WindowClose",
                             [](AppSession& s) { ASSERT_TRUE(AskWindowsToClose(s.Display())); }},
                    CloseWay{"Sigterm", [](AppSession& s) { kill(s.Program().Pid(), SIGTERM); }},
                    CloseWay{"Sighup", [](AppSession& s) { kill(s.Program().Pid(), SIGHUP); }},
                    CloseWay{"SigtermThenSighup",
                             [](AppSession& s) {
                               kill(s.Program().Pid(), SIGTERM);
                               kill(s.Program().Pid(), SIGHUP);
                             }}),
    [](const testing::TestParamInfo<CloseWay>& info) { return info.param.name; });

struct UnsavedClose {
  const char* name;
  const char* score_file;  // AS.txt before the girl is chosen; nullptr: a folder stands there
  // Closes the program after the right answer; another copy's lock is held meanwhile when asked.
  void (*close)(AppSession& session);
  bool hold_the_folders_lock;
  const char* line;  // what the program says on stderr as it ends
};

void PrintTo(const UnsavedClose& row, std::ostream* out) { *out << row.name; }

class CloseUnsavedTest : public ProgramTest, public testing::WithParamInterface<UnsavedClose> {};

std::vector<history::UnsavedScoreRecord> RecordedUnsavedScores(const std::filesystem::path& folder) {
  const auto database = history::OpenForReading(folder / history::kHistoryFileName).database;
  if (!database) return {};
  history::HistoryReader reader(*database);
  return reader.UnsavedScores("AS");
}

TEST_P(CloseUnsavedTest, EndsWithAFailureThatNamesThePupilTheScoreAndTheFile) {
  const UnsavedClose& row = GetParam();
  AppSession& session = StartProgram(kScreens[0]);
  if (row.score_file) {
    session.WriteWorkingFile("AS.txt", row.score_file);
  } else {
    std::filesystem::create_directory(session.WorkingFolder() / "AS.txt");
  }
  LessonPlayer player(session);
  player.StartLesson();
  player.SolveTask();
  const int folder = open(session.WorkingFolder().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ASSERT_GE(folder, 0);
  if (row.hold_the_folders_lock) {
    ASSERT_EQ(flock(folder, LOCK_EX), 0);
  }

  row.close(session);
  const std::optional<ExitStatus> ended = session.Program().WaitForExit(kScreenTimeout);
  close(folder);

  ASSERT_TRUE(ended.has_value());
  EXPECT_EQ(*ended, (ExitStatus{1, 0}));
  const std::string output = session.ProgramOutput();
  EXPECT_NE(output.find(std::string(row.line) + "\n"), std::string::npos) << output;
  EXPECT_EQ(output.find("\nFile access denied.\n"), std::string::npos) << output;
  const std::vector<history::UnsavedScoreRecord> recorded =
      RecordedUnsavedScores(session.WorkingFolder());
  ASSERT_EQ(recorded.size(), 1u);
  EXPECT_EQ(recorded[0].score, row.score_file ? 42 : 1);
}

void Sigterm(AppSession& session) { kill(session.Program().Pid(), SIGTERM); }

void WindowClose(AppSession& session) { ASSERT_TRUE(AskWindowsToClose(session.Display())); }

// Yes to the exit question while another copy holds the folder's lock; the shutdown's SIGTERM comes
// while the save waits for it.
void YesThenSigterm(AppSession& session) {
  session.Input().Tap("Return");
  ASSERT_TRUE(session.WaitForScreen([](const Image& screen) { return !ShowsGreenMiddle(screen); }).held)
      << "no exit question";
  session.Input().Tap("y");
  std::this_thread::sleep_for(std::chrono::seconds(1));
  kill(session.Program().Pid(), SIGTERM);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, CloseUnsavedTest,
    testing::Values(
        UnsavedClose{"SigtermOverAnUnreadableFile", nullptr, Sigterm, false,
                     "column-addition: the girl's score 1 was not saved to AS.txt: File access denied."},
        UnsavedClose{"WindowCloseOverAnUnreadableFile", nullptr, WindowClose, false,
                     "column-addition: the girl's score 1 was not saved to AS.txt: File access denied."},
        UnsavedClose{"YesThenSigtermWhileAnotherCopySaves", "41\n", YesThenSigterm, true,
                     "column-addition: the girl's score 42 was not saved to AS.txt: Another copy of "
                     "the program is saving the score."}),
    [](const testing::TestParamInfo<UnsavedClose>& info) { return info.param.name; });

}  // namespace
}  // namespace e2e
