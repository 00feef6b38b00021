// `--report [FILE]` on the command line: the page's name when one is given, nothing else accepted.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/CommandLine.h"

namespace {

// Each row's arguments are put behind a program name and parsed as main would pass them, and the
// row says which page name comes out or that the line is refused. An empty report_path means that
// no file was named, which differs from nullopt. That is why an explicitly empty name is refused:
// it would look the same as none given.
struct LineCase {
  std::vector<const char*> arguments;
  std::optional<std::string> report_path;  // nullopt: refused with the usage
};

class ReportCommandLineTest : public testing::TestWithParam<LineCase> {};

TEST_P(ReportCommandLineTest, ReadsTheOptionalFile) {
  std::vector<const char*> argv = {"column-addition"};
  argv.insert(argv.end(), GetParam().arguments.begin(), GetParam().arguments.end());
  // The array has no closing null pointer as main's has, so the parser must go by the count.
  const std::optional<CommandLine> line = ParseCommandLine(static_cast<int>(argv.size()), argv.data());
  // Once this holds, a parsed line also has an expected path to dereference, and a refused row has
  // nothing more to compare.
  ASSERT_EQ(line.has_value(), GetParam().report_path.has_value());
  if (line) {
    EXPECT_EQ(line->mode, CommandLine::Mode::kReport);
    EXPECT_EQ(line->report_path, *GetParam().report_path);
  }
}

INSTANTIATE_TEST_SUITE_P(Arguments, ReportCommandLineTest,
                         testing::Values(LineCase{{"--report"}, ""},
                                         LineCase{{"--report", "/tmp/p.html"}, "/tmp/p.html"},
                                         LineCase{{"--report", ""}, std::nullopt},
                                         LineCase{{"--report", "a.html", "b.html"}, std::nullopt}));

}  // namespace
