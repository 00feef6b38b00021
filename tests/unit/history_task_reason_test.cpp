// Why each task came, and each pupil's switch for chosen tasks: written, read back by every reader,
// and an older history read as it stands or upgraded by the lesson.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "history/Database.h"
#include "history/HistoryReader.h"
#include "history/PracticeSwitches.h"
#include "tests/support/ScratchFolder.h"
#include "tests/unit/HistorySupport.h"

namespace {

using history::TaskReason;
using history_test::RecorderWithComplaints;

// Records tasks through the recorder and reads them back, comparing only their reasons, in order,
// so a lost, reordered or mislabelled task shows as an unequal list. Where a test writes a file
// and then reads it, the writer's block ends before the file is opened again. The switch test
// records no tasks: it sets and asks on one open database.
constexpr TaskReason kEveryReason[] = {TaskReason::kDrawn, TaskReason::kTelling, TaskReason::kAimed,
                                       TaskReason::kRecheck};

std::vector<TaskReason> ReasonsOf(const std::vector<history::TaskRecord>& tasks) {
  std::vector<TaskReason> reasons;
  for (const history::TaskRecord& task : tasks) reasons.push_back(task.reason);
  return reasons;
}

TEST(TaskReasonTest, EveryReaderGivesEachTaskTheReasonItCameFor) {
  storage_test::ScratchFolder folder;
  const std::string path = folder / "history.sqlite";
  {
    RecorderWithComplaints run(path);
    run.recorder->PupilChosen("AS", true);
    // The sum is the same four times, so only the reason tells the records apart.
    for (const TaskReason reason : kEveryReason) run.recorder->TaskShown(16, 56, 3, reason);
  }
  const std::vector<TaskReason> expected(std::begin(kEveryReason), std::end(kEveryReason));

  const auto database = history::OpenForReading(path).database;
  history::HistoryReader reader(*database);
  std::vector<history::TaskRecord> every, latest, between;
  reader.Tasks().Every(history::AppendTo(every));
  // The limit of 10 is above the four tasks recorded, so all must come back, and oldest first,
  // since the list is compared with the order of recording.
  reader.Tasks().Last("AS", 10, history::AppendTo(latest));
  reader.Tasks().Between("AS", 0, INT64_MAX, history::AppendTo(between));
  EXPECT_EQ(ReasonsOf(every), expected);
  EXPECT_EQ(ReasonsOf(latest), expected);
  EXPECT_EQ(ReasonsOf(between), expected);
}

TEST(TaskReasonTest, AnOlderHistoryIsReadAsItStandsAndUpgradedByTheLesson) {
  storage_test::ScratchFolder folder;
  const std::string path = folder / "history.sqlite";
  history_test::MakeOlderHistory(path, 2);

  const std::vector<history::TaskRecord> as_it_stands = history_test::RecordedTasks(path);
  EXPECT_EQ(ReasonsOf(as_it_stands), std::vector<TaskReason>(4, TaskReason::kDrawn));
  {
    const auto database = history::OpenForReading(path).database;
    EXPECT_FALSE(history::PracticeSwitchOn(*database, "AS"));
    // Asked after the switch was looked up, so neither opening the file nor that lookup may change
    // the version.
    EXPECT_EQ(database->QueryInt("PRAGMA user_version"), 2) << "reading upgraded it";
  }

  {
    RecorderWithComplaints run(path);
    run.recorder->PupilChosen("AS", true);
    run.recorder->TaskShown(67, 43, 3, TaskReason::kTelling);
    run.Finish();
    // The message is built only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(run.complaints.empty()) << run.complaints.front();
  }
  // The upgrade must keep the four old tasks as drawn ones, with the new task after them.
  std::vector<TaskReason> expected(4, TaskReason::kDrawn);
  expected.push_back(TaskReason::kTelling);
  EXPECT_EQ(ReasonsOf(history_test::RecordedTasks(path)), expected);
}

TEST(PracticeSwitchTest, IsOffUntilSetAndKeepsTheLastSetting) {
  storage_test::ScratchFolder folder;
  auto opened = history::OpenForRecording(folder / "history.sqlite");
  history::Database& database = *opened.database;
  EXPECT_FALSE(history::PracticeSwitchOn(database, "AS"));

  history::SetPracticeSwitch(database, "AS", true, 1000);
  EXPECT_TRUE(history::PracticeSwitchOn(database, "AS"));
  // Asked while the switch of "AS" is on, so a setting shared between pupils would fail here.
  EXPECT_FALSE(history::PracticeSwitchOn(database, "ES")) << "each pupil's own";
  history::SetPracticeSwitch(database, "AS", false, 2000);
  EXPECT_FALSE(history::PracticeSwitchOn(database, "AS"));
}

}  // namespace
