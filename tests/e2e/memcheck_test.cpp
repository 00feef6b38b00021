// One task under Valgrind's memcheck: start, addition, the girl, the task, the digits learned and
// the right sum typed, enter, the smiley's fall, and the exit with Yes. An invalid access, or a
// block lost for good, that the suppressions do not lay at a system library's door makes
// memcheck end the run with a failing status; its report is in the program's output.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "tests/e2e/LessonPlayer.h"
#include "tests/e2e/ProgramTest.h"

namespace e2e {
namespace {

// Memcheck runs the program some tens of times slower; a loaded machine slows it further.
constexpr std::chrono::milliseconds kStartUnderMemcheck = std::chrono::minutes(3);
constexpr std::chrono::milliseconds kStepUnderMemcheck = std::chrono::minutes(1);

const Launch kUnderMemcheck{
    .wrapper = {E2E_VALGRIND_PATH, "--tool=memcheck", "--leak-check=full",
                "--show-leak-kinds=definite,indirect", "--errors-for-leak-kinds=definite,indirect",
                "--error-exitcode=99", "--num-callers=40", "--child-silent-after-fork=yes",
                "--suppressions=" E2E_MEMCHECK_SUPPRESSIONS},
    .start_timeout = kStartUnderMemcheck};

class MemcheckTest : public ProgramTest {};

TEST_F(MemcheckTest, OneTaskFromStartToExitHasNoMemoryErrors) {
  AppSession& session = StartProgram(kScreens[0], kUnderMemcheck);
  LessonPlayer player(session, kStepUnderMemcheck);
  player.StartLesson();
  player.SolveTask();

  EXPECT_EQ(player.ExitWithYes(), ExitStatus{}) << "memcheck's report is in the program's output";
  // Proof that memcheck did watch the run, and found nothing.
  EXPECT_NE(session.ProgramOutput().find("ERROR SUMMARY: 0 errors"), std::string::npos);
}

}  // namespace
}  // namespace e2e
