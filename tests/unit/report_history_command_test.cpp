// What --history says of the history it finds: nothing there, an empty file, or each pupil's line.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>

#include "report/commands/HistoryCommands.h"
#include "tests/support/ScratchFolder.h"
#include "tests/unit/HistorySupport.h"

namespace {

struct CommandCase {
  const char* name;
  std::function<void(const std::string& path)> make;
  const char* said;  // found in standard output
};

void PrintTo(const CommandCase& row, std::ostream* out) { *out << row.name; }

class PrintHistoryTest : public testing::TestWithParam<CommandCase> {};

TEST_P(PrintHistoryTest, SaysWhatIsTrue) {
  storage_test::ScratchFolder folder;
  const std::string path = folder / "history.sqlite";
  GetParam().make(path);
  std::ostringstream out, err;
  EXPECT_EQ(report::PrintHistory(path, out, err), 0) << err.str();
  EXPECT_NE(out.str().find(GetParam().said), std::string::npos) << out.str();
  EXPECT_EQ(err.str(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Histories, PrintHistoryTest,
    testing::Values(CommandCase{"NoFile", [](const std::string&) {}, "No history yet: "},
                    CommandCase{"AnEmptyFile",
                                [](const std::string& path) { storage_test::WriteFile(path, ""); },
                                "No tasks yet: "},
                    // The task left open had no first check: it is not counted against the child.
                    CommandCase{"ATaskLeftWithoutACheck",
                                [](const std::string& path) {
                                  history_test::RecorderWithComplaints run(path);
                                  history_test::PlayThreeTasksAndLeaveOne(*run.recorder);
                                },
                                "right at the first check 1 of 3 checked (33%)"}),
    [](const testing::TestParamInfo<CommandCase>& info) { return info.param.name; });

}  // namespace
