// The tasks the diagnosis asks of the history: on histories with a pause, a busy spell and a quiet one,
// the diagnosis of what is fetched is the diagnosis of the whole history.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "diagnosis/Diagnosis.h"
#include "history/HistoryFile.h"
#include "report/figures/DiagnosisInput.h"
#include "tests/support/DiagnosisReading.h"
#include "tests/support/ReportFixtures.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/SimulatedPupil.h"

namespace {

// Tasks in one run on the day `days_ago` before the fixture's today, answered by `child`.
void PlayDay(report_test::FixtureWriter& writer, simulated::SimulatedPupil& child, int days_ago,
             int count) {
  writer.StartRun(report_test::FixtureToday() - days_ago, 9, "AS");
  for (int index = 0; index < count; ++index) {
    const auto [first, second] = child.DrawTask(0);
    const history::TaskRecord task = child.Answer(first, second, 0, 0);
    std::vector<std::string> checks;
    for (const history::CheckRecord& check : task.checks) checks.push_back(check.boxes);
    writer.Task(first, second, checks);
  }
}

struct InputCase {
  const char* what;
  int old_days_ago;
  int old_tasks;  // with the carry ignored
  int new_tasks;  // right, today
};

class DiagnosisInputTest : public testing::TestWithParam<InputCase> {};

TEST_P(DiagnosisInputTest, FetchesWhatTheDiagnosisOfTheWholeHistoryLooksAt) {
  const InputCase& row = GetParam();
  storage_test::ScratchFolder folder;
  const std::string path = folder / "history.sqlite";
  {
    report_test::FixtureWriter writer(path);
    simulated::SimulatedPupil before({simulated::Habit::kCarryIgnoredUnitsOnly, {}, {}}, 1);
    simulated::SimulatedPupil now({simulated::Habit::kRight, {}, {}}, 2);
    PlayDay(writer, before, row.old_days_ago, row.old_tasks);
    PlayDay(writer, now, 0, row.new_tasks);
  }
  const auto database = history::OpenForReading(path).database;
  history::HistoryReader reader(*database);
  const int64_t now_ms = report_test::FixtureNowMs();
  std::vector<history::TaskRecord> all;
  reader.Tasks().Between("AS", 0, std::numeric_limits<int64_t>::max(), history::AppendTo(all));
  const auto fetched = report::DiagnosisTasks(reader, "AS", now_ms);
  EXPECT_LE(fetched.size(), all.size());
  // The page hands over what it read, which may reach further back: the same tasks are taken.
  const auto taken = report::DiagnosisTasks(reader.Tasks(), "AS", now_ms, all);
  ASSERT_EQ(taken.size(), fetched.size()) << row.what;
  for (size_t index = 0; index < taken.size(); ++index) EXPECT_EQ(taken[index].id, fetched[index].id);

  const diagnosis::Diagnosis whole = diagnosis::Diagnose(all, now_ms);
  const diagnosis::Diagnosis part = diagnosis::Diagnose(fetched, now_ms);
  EXPECT_EQ(part.recent_tasks, whole.recent_tasks) << row.what;
  EXPECT_EQ(diagnosis_test::FindingKeys(part), diagnosis_test::FindingKeys(whole)) << row.what;
  ASSERT_EQ(part.gone.size(), whole.gone.size()) << row.what;
  for (size_t index = 0; index < part.gone.size(); ++index) {
    EXPECT_EQ(part.gone[index].procedure, whole.gone[index].procedure) << row.what;
    EXPECT_EQ(part.gone[index].chances, whole.gone[index].chances) << row.what;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, DiagnosisInputTest,
    testing::Values(InputCase{"a busy spell long ago, a few tasks today", 140, 100, 10},
                    InputCase{"a busy spell long ago, a busy day today", 140, 100, 80},
                    InputCase{"the weeks before busy too", 70, 100, 80},
                    InputCase{"only a few tasks at all", 70, 20, 10}));

}  // namespace
