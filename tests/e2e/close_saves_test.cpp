// The desktop ends the lesson (the window's close, SIGTERM at shutdown, SIGHUP when the terminal
// closes or the session ends) right after a right answer: the point is saved without a question, and
// the program ends normally.
#include <gtest/gtest.h>
#include <signal.h>

#include <ostream>

#include "tests/e2e/DesktopClose.h"
#include "tests/e2e/LessonPlayer.h"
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

}  // namespace
}  // namespace e2e
