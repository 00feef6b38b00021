// Rows that another hand wrote into the history, values and numbers the lesson never writes: every
// report leaves out the same ones, says how many, and ends well.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "diagnosis/Digits.h"
#include "diagnosis/Facts.h"
#include "history/HistoryFile.h"
#include "history/HistoryReader.h"
#include "history/LocalCalendar.h"
#include "history/Writable.h"
#include "report/commands/HistoryCommands.h"
#include "report/commands/ReportCommand.h"
#include "tests/support/ReportFixtures.h"
#include "tests/support/ScratchFolder.h"

namespace {

constexpr const char* kLatestTask = "(SELECT max(id) FROM tasks)";

// Today, so that the page's calendar, its mistakes and the diagnosis all read the tasks: a forgotten
// carry, then right; help, then right; and 56 + 27, the one the rows below change.
void ThreeTasksToday(const std::string& path) {
  report_test::FixtureWriter writer(path);
  writer.StartRun(history::LocalDay(history::NowMs()), 0, "AS");
  writer.Task(47, 38, {"___75", "___85"});
  writer.Task(12, 13, {"___25"}, true);
  writer.Task(56, 27, {"___73", "___83"});
}

struct CraftedCase {
  const char* name;
  std::string sql;
  const char* history_err;  // the whole of --history's standard error
  const char* csv_err;      // the whole of --history-csv's standard error
  const char* page_notice;  // found on the page, or empty for no such notice
  const char* nowhere;      // in none of the three outputs
  const char* everywhere;   // in all three
};

void PrintTo(const CraftedCase& row, std::ostream* out) { *out << row.name; }

std::string OnLatestTask(const std::string& set) {
  return "UPDATE tasks SET " + set + " WHERE id = " + kLatestTask;
}

constexpr const char* kOneTaskLine =
    "column-addition: 1 task with values the program cannot have written was left out\n";
constexpr const char* kOneTaskNotice =
    "Задачи со значениями, которых программа записать не могла, на странице не показаны: 1 задача.";

const CraftedCase kCases[] = {
    // Each of these ended the page with SIGSEGV or undefined behaviour.
    {"ShownAtTheLargestTime", OnLatestTask("shown_at = 9223372036854775807"), kOneTaskLine, kOneTaskLine,
     kOneTaskNotice, "56 + 27", "47 + 38"},
    {"ShownLongBefore1970", OnLatestTask("shown_at = -9100000000000000000"), kOneTaskLine, kOneTaskLine,
     kOneTaskNotice, "56 + 27", "47 + 38"},
    {"ANegativeAddend", OnLatestTask("addend1 = -5"), kOneTaskLine, kOneTaskLine, kOneTaskNotice,
     "-5 + 27", "47 + 38"},
    // As a 32-bit number this one is 27 again.
    {"AnAddendBeyondThreeDigits", OnLatestTask("addend2 = 4294967323"), kOneTaskLine, kOneTaskLine,
     kOneTaskNotice, "56 + ", "47 + 38"},
    {"EndedAtTheLargestTime", OnLatestTask("ended_at = 9223372036854775807"), kOneTaskLine, kOneTaskLine,
     kOneTaskNotice, "56 + 27", "47 + 38"},
    // A row of a task that is read: the task stays, the row goes.
    {"ThirteenDigitBoxes",
     "UPDATE checks SET boxes = '1234567890123' WHERE id = (SELECT min(id) FROM checks WHERE task_id "
     "= " +
         std::string(kLatestTask) + ")",
     "",
     "column-addition: 1 check that the program cannot have written, or past the 1000 a task keeps, was "
     "left out\n",
     "", "1234567890123", "56 + 27"},
    {"ACheckAtTheLargestTime",
     "UPDATE checks SET at = 9223372036854775807 WHERE id = (SELECT max(id) FROM checks)", "",
     "column-addition: 1 check that the program cannot have written, or past the 1000 a task keeps, was "
     "left out\n",
     "", "", "56 + 27"},
    {"HelpLongBefore1970", "UPDATE helps SET at = -9100000000000000000", "",
     "column-addition: 1 help that the program cannot have written, or past the 1000 a task keeps, was "
     "left out\n",
     "", "", "12 + 13"},
    // A pupil is shown wherever it has tasks, whether a run chose it or not.
    {"APupilInTasksButInNoRun",
     "INSERT INTO tasks(run_id, pupil, shown_at, addend1, addend2, score, outcome) SELECT run_id, "
     "'Zoe', shown_at + 1, 11, 22, 0, 0 FROM tasks WHERE id = " +
         std::string(kLatestTask),
     "", "", "", "", "Zoe"},
};

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// "47 + 38" as the CSV's two addend fields write it: "47,38".
std::string InCsv(std::string text) {
  if (const size_t plus = text.find(" + "); plus != std::string::npos) text.replace(plus, 3, ",");
  return text;
}

class CraftedRowsTest : public testing::TestWithParam<CraftedCase> {};

TEST_P(CraftedRowsTest, EveryReportLeavesOutTheSameRowsAndSaysSo) {
  storage_test::ScratchFolder folder;
  const std::string path = folder / "history.sqlite";
  ThreeTasksToday(path);
  report_test::FixtureWriter(path).Execute(GetParam().sql.c_str());

  std::ostringstream text, history_err, csv_err, page_err;
  EXPECT_EQ(report::PrintHistory(path, text, history_err), 0);
  EXPECT_EQ(report::ExportHistoryCsv(path, folder / "tasks.csv", csv_err), 0);
  EXPECT_EQ(report::WriteReport(path, folder / "page.html", page_err), 0);
  EXPECT_EQ(history_err.str(), GetParam().history_err);
  EXPECT_EQ(csv_err.str(), GetParam().csv_err);
  EXPECT_EQ(page_err.str(), "");
  const std::string page = ReadAll(folder / "page.html");
  const std::string csv = ReadAll(folder / "tasks.csv");
  const std::string notice = GetParam().page_notice;
  if (notice.empty()) {
    EXPECT_EQ(page.find("на странице не показаны"), std::string::npos);
  } else {
    EXPECT_NE(page.find(notice), std::string::npos);
  }

  const std::string nowhere = GetParam().nowhere;
  if (!nowhere.empty()) {
    EXPECT_EQ(text.str().find(nowhere), std::string::npos) << text.str();
    EXPECT_EQ(csv.find(InCsv(nowhere)), std::string::npos) << csv;
    EXPECT_EQ(page.find(nowhere), std::string::npos);
  }
  const std::string everywhere = GetParam().everywhere;
  EXPECT_NE(text.str().find(everywhere), std::string::npos) << text.str();
  EXPECT_NE(csv.find(InCsv(everywhere)), std::string::npos) << csv;
  EXPECT_NE(page.find(everywhere), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Rows, CraftedRowsTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<CraftedCase>& info) {
                           return info.param.name;
                         });

// More checks and help on one task than a child makes in an hour: every filter keeps the first of them
// and counts the rest.
struct FilterCase {
  const char* what;
  std::function<void(history::TaskReader&, const history::TaskReader::Visit&)> read;
};

const FilterCase kFilters[] = {
    {"every task", [](history::TaskReader& reader, const auto& visit) { reader.Every(visit); }},
    {"a range", [](history::TaskReader& reader,
                   const auto& visit) { reader.Between("AS", 0, history::kLatestWritableMs, visit); }},
    {"the latest", [](history::TaskReader& reader, const auto& visit) { reader.Last("AS", 1, visit); }},
};

TEST(CraftedSizesTest, ATaskKeepsTheChecksAndHelpALessonWritesAndCountsTheRest) {
  storage_test::ScratchFolder folder;
  const std::string path = folder / "history.sqlite";
  ThreeTasksToday(path);
  {
    report_test::FixtureWriter writer(path);
    writer.Execute(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2500) "
        "INSERT INTO checks(task_id, at, boxes, is_right) SELECT t.id, t.shown_at + i, '___12', 0 "
        "FROM n, (SELECT id, shown_at FROM tasks ORDER BY id DESC LIMIT 1) t");
    writer.Execute(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1500) "
        "INSERT INTO helps(task_id, at) SELECT t.id, t.shown_at + i FROM n, "
        "(SELECT id, shown_at FROM tasks ORDER BY id DESC LIMIT 1) t");
  }
  const auto database = history::OpenForReading(path).database;
  history::HistoryReader reader(*database);
  for (const FilterCase& filter : kFilters) {
    std::vector<history::TaskRecord> tasks;
    filter.read(reader.Tasks(), history::AppendTo(tasks));
    ASSERT_FALSE(tasks.empty()) << filter.what;
    const history::TaskRecord& crafted = tasks.back();
    EXPECT_EQ(crafted.checks.size(), 1000u) << filter.what;
    EXPECT_EQ(crafted.checks_left_out, 2 + 2500 - 1000) << filter.what;
    EXPECT_EQ(crafted.checks.front().boxes, "___73") << filter.what;  // the child's own come first
    EXPECT_EQ(crafted.helps.size(), 1000u) << filter.what;
    EXPECT_EQ(crafted.helps_left_out, 1500 - 1000) << filter.what;
  }
}

// The diagnosis's own rules, asked of numbers no task has, stay inside their tables.
TEST(CraftedValuesTest, TheDiagnosisRulesTakeNumbersNoTaskHas) {
  EXPECT_EQ(diagnosis::ShownNumber("1234567890123"), -1);
  const diagnosis::FactTable facts;
  EXPECT_FALSE(facts.Holds({-5, 3}));
  EXPECT_EQ(facts.ResultOf(-5, 13), 8);
}

}  // namespace
