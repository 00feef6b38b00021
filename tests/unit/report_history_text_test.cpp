// The text of --history: each task's checks and helps in the order the child pressed them.
#include <gtest/gtest.h>

#include <sstream>

#include "report/commands/HistoryCommands.h"
#include "tests/support/ReportFixtures.h"
#include "tests/support/ScratchFolder.h"

namespace {

using report_test::FixtureWriter;

// One task's presses and the text they must give. A step is either an entry to check, such as
// "___85", or FixtureWriter::kHelp for a press of help. The expected text stops at the arrow, so
// the outcome's wording can change without touching these cases.
struct StepsCase {
  std::vector<std::string> steps;
  const char* line;  // the task's line from its sum to the arrow before its outcome
};

// A wrong check carries its cause in brackets and a right one stands bare: 7 + 8 = 15 with the
// carry dropped leaves 4 + 3 = 7 tens, hence 75 and "carry forgotten". Help alone still reads "no
// check" first.
const StepsCase kCases[] = {
    {{"___85"}, "47 + 38 = 85  checked 85  ->  "},
    {{"___75", "___85"}, "47 + 38 = 85  checked 75 (tens: carry forgotten), 85  ->  "},
    {{FixtureWriter::kHelp, "___85"}, "47 + 38 = 85  help, checked 85  ->  "},
    {{"___75", FixtureWriter::kHelp, "___85"},
     "47 + 38 = 85  checked 75 (tens: carry forgotten), help, checked 85  ->  "},
    {{"___75", FixtureWriter::kHelp}, "47 + 38 = 85  checked 75 (tens: carry forgotten), help  ->  "},
    {{FixtureWriter::kHelp}, "47 + 38 = 85  no check, help  ->  "},
};

TEST(HistoryTextTest, ChecksAndHelpsStandInTheOrderTheyHappened) {
  for (const StepsCase& test_case : kCases) {
    // A fresh folder for each case keeps one task in each history, so the search cannot match a
    // line left by an earlier case.
    storage_test::ScratchFolder folder;
    {
      // The inner scope ends the writer before PrintHistory opens the same file.
      FixtureWriter writer(folder / "history.sqlite");
      writer.StartRun(report_test::FixtureToday(), 9, "AS");
      writer.Task(47, 38, test_case.steps);
    }
    std::ostringstream out;
    std::ostringstream err;
    ASSERT_EQ(report::PrintHistory(folder / "history.sqlite", out, err), 0) << err.str();
    EXPECT_NE(out.str().find(test_case.line), std::string::npos)
        << "expected: " << test_case.line << "\nin:\n"
        << out.str();
  }
}

// The expected text runs through the line's end: "point\n" matches only if nothing follows the
// outcome, which is how a drawn task is shown to give no reason.
struct ReasonCase {
  history::TaskReason reason;
  const char* line_end;  // after the outcome
};

TEST(HistoryTextTest, AChosenTaskSaysWhyItCameAndADrawnOneNothing) {
  const ReasonCase kReasons[] = {{history::TaskReason::kDrawn, "point\n"},
                                 {history::TaskReason::kTelling, "point  (chosen: telling)\n"},
                                 {history::TaskReason::kAimed, "point  (chosen: aimed)\n"},
                                 {history::TaskReason::kRecheck, "point  (chosen: recheck)\n"}};
  for (const ReasonCase& test_case : kReasons) {
    storage_test::ScratchFolder folder;
    {
      FixtureWriter writer(folder / "history.sqlite");
      writer.StartRun(report_test::FixtureToday(), 9, "AS");
      // The entry is right at once in every case, so the outcome stays the same and only the
      // reason varies.
      writer.Task(47, 38, {"___85"}, false, 12, test_case.reason);
    }
    std::ostringstream out;
    std::ostringstream err;
    ASSERT_EQ(report::PrintHistory(folder / "history.sqlite", out, err), 0) << err.str();
    EXPECT_NE(out.str().find(std::string("first check, ") + test_case.line_end), std::string::npos)
        << "expected: " << test_case.line_end << "\nin:\n"
        << out.str();
  }
}

}  // namespace
