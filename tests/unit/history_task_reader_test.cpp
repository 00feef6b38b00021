// The one reader of tasks: each filter hands the tasks it should, in its order, each with all its checks
// and help, and one reader answers filter after filter with its statements prepared once.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "history/HistoryFile.h"
#include "history/HistoryReader.h"
#include "tests/support/ReportFixtures.h"
#include "tests/support/ScratchFolder.h"

namespace {

constexpr int64_t kForever = std::numeric_limits<int64_t>::max();

// AS on two days, ES between them, then AS again with the clock set back three days: the last task
// recorded was shown before all of AS's others.
void MakeHistory(const std::string& path) {
  report_test::FixtureWriter writer(path);
  writer.StartRun(report_test::FixtureToday() - 1, 9, "AS");
  writer.Task(11, 1, {"___12"});
  writer.Task(47, 38, {"___75", "___85"}, true);
  writer.StartRun(report_test::FixtureToday(), 9, "AS");
  writer.Task(22, 2, {"____4", "___24"});
  writer.StartRun(report_test::FixtureToday(), 10, "ES");
  writer.Task(33, 3, {});
  writer.StartRun(report_test::FixtureToday() - 4, 9, "AS");
  writer.Task(44, 4, {"___48"}, true);
  // Two tasks of TW shown in one millisecond, the earlier recorded one left with help, the later one
  // right at once: the pupil's index holds them the other way round.
  writer.StartRun(report_test::FixtureToday(), 11, "TW");
  writer.Task(55, 5, {"___50", "___60"}, true);
  writer.Task(66, 6, {"___72"});
  writer.Execute(
      "UPDATE tasks SET shown_at = (SELECT min(shown_at) FROM tasks WHERE pupil = 'TW'), "
      "outcome = CASE addend1 WHEN 55 THEN 3 ELSE 0 END WHERE pupil = 'TW'");
}

// Each task as "first addend/checks/help", in the order handed over.
std::string Described(const std::function<void(const history::TaskReader::Visit&)>& read) {
  std::string text;
  read([&text](const history::TaskRecord& task) {
    text += std::to_string(task.addend1) + "/" + std::to_string(task.checks.size()) + "/" +
            std::to_string(task.helps.size()) + " ";
  });
  return text;
}

int64_t DayStart(int days_before_today) {
  return history::LocalMidnightMs(report_test::FixtureToday() - days_before_today);
}

struct FilterCase {
  const char* what;
  std::function<void(history::TaskReader&, const history::TaskReader::Visit&)> read;
  const char* tasks;
};

const FilterCase kFilters[] = {
    {"every task by the order recorded, the clock set back or not",
     [](history::TaskReader& reader, const auto& visit) { reader.Every(visit); },
     "11/1/0 47/2/1 22/2/0 33/0/0 44/1/1 55/2/1 66/1/0 "},
    {"a pupil's whole history by the time shown",
     [](history::TaskReader& reader, const auto& visit) { reader.Between("AS", 0, kForever, visit); },
     "44/1/1 11/1/0 47/2/1 22/2/0 "},
    {"a range's end is not in it",
     [](history::TaskReader& reader, const auto& visit) {
       reader.Between("AS", DayStart(1), DayStart(0), visit);
     },
     "11/1/0 47/2/1 "},
    {"a range without tasks",
     [](history::TaskReader& reader, const auto& visit) {
       reader.Between("AS", DayStart(3), DayStart(1), visit);
     },
     ""},
    {"the latest two, oldest first",
     [](history::TaskReader& reader, const auto& visit) { reader.Last("AS", 2, visit); },
     "47/2/1 22/2/0 "},
    {"more asked than there are",
     [](history::TaskReader& reader, const auto& visit) { reader.Last("AS", 10, visit); },
     "44/1/1 11/1/0 47/2/1 22/2/0 "},
    {"another pupil's task without a check",
     [](history::TaskReader& reader, const auto& visit) { reader.Last("ES", 1, visit); }, "33/0/0 "},
    {"tasks shown in one millisecond, by the order recorded",
     [](history::TaskReader& reader, const auto& visit) { reader.Between("TW", 0, kForever, visit); },
     "55/2/1 66/1/0 "},
    {"the latest of them, by the order recorded",
     [](history::TaskReader& reader, const auto& visit) { reader.Last("TW", 2, visit); },
     "55/2/1 66/1/0 "},
    {"a pupil not in the history",
     [](history::TaskReader& reader, const auto& visit) { reader.Between("XX", 0, kForever, visit); },
     ""},
};

TEST(TaskReaderTest, EachFilterHandsItsTasksWithTheirChecksAndHelpInItsOrder) {
  storage_test::ScratchFolder folder;
  const std::string path = folder / "history.sqlite";
  MakeHistory(path);
  const auto database = history::OpenForReading(path).database;
  history::HistoryReader reader(*database);
  // Twice through the table on one reader: a statement asked again starts afresh.
  for (int round = 0; round < 2; ++round) {
    for (const FilterCase& filter : kFilters) {
      EXPECT_EQ(Described([&](const auto& visit) { filter.read(reader.Tasks(), visit); }), filter.tasks)
          << filter.what;
    }
  }
}

TEST(TaskReaderTest, ACheckAndItsHelpArriveWithTheirTimesAndJudgedColumns) {
  storage_test::ScratchFolder folder;
  const std::string path = folder / "history.sqlite";
  MakeHistory(path);
  const auto database = history::OpenForReading(path).database;
  history::HistoryReader reader(*database);
  std::vector<history::TaskRecord> tasks;
  reader.Tasks().Last("AS", 2, history::AppendTo(tasks));
  ASSERT_EQ(tasks.size(), 2u);
  const history::TaskRecord& helped = tasks[0];
  ASSERT_EQ(helped.checks.size(), 2u);
  ASSERT_EQ(helped.helps.size(), 1u);
  EXPECT_LT(helped.shown_at, helped.helps[0]);
  EXPECT_LT(helped.helps[0], helped.checks[0].at);
  EXPECT_LT(helped.checks[0].at, helped.checks[1].at);
  EXPECT_EQ(helped.checks[0].boxes, "___75");
  EXPECT_FALSE(helped.checks[0].right);
  const history::ColumnKinds& kinds = helped.checks[0].kinds;
  EXPECT_NE(std::find(kinds.begin(), kinds.end(), history::MistakeKind::kCarryForgotten), kinds.end());
  EXPECT_TRUE(helped.checks[1].right);
  EXPECT_EQ(tasks[1].checks[0].boxes, "____4");
}

}  // namespace
