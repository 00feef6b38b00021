// Recording a run: what the lesson tells the recorder comes back from the history as tasks with
// their outcome, checks, mistake kinds and help; two copies of the program share one file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "history/Database.h"
#include "history/HistoryReader.h"
#include "history/HistoryWriter.h"
#include "tests/support/ScratchFolder.h"
#include "tests/unit/HistorySupport.h"

namespace {

using history::MistakeKind;
using history::Outcome;
using history_test::RecordedTasks;
using history_test::RecorderWithComplaints;

TEST(HistoryRecorderTest, EachTaskComesBackWithItsOutcomeChecksAndHelp) {
  storage_test::ScratchFolder folder;
  const std::string path = folder / "history.sqlite";
  RecorderWithComplaints run(path);
  history_test::PlayThreeTasksAndLeaveOne(*run.recorder);
  run.Finish();
  EXPECT_TRUE(run.complaints.empty());

  const std::vector<history::TaskRecord> tasks = RecordedTasks(path);
  ASSERT_EQ(tasks.size(), 4u);
  EXPECT_EQ(tasks[0].outcome, Outcome::kFirstTry);
  EXPECT_TRUE(tasks[0].point_given);
  EXPECT_EQ(tasks[1].outcome, Outcome::kAfterMistake);
  EXPECT_TRUE(tasks[1].point_given);
  ASSERT_EQ(tasks[1].checks.size(), 2u);
  EXPECT_EQ(tasks[1].checks[0].boxes, "__115");
  EXPECT_FALSE(tasks[1].checks[0].right);
  EXPECT_EQ(tasks[1].checks[0].kinds[1], MistakeKind::kCarryForgotten);
  EXPECT_EQ(tasks[1].checks[0].kinds[0], MistakeKind::kRight);
  EXPECT_EQ(tasks[2].outcome, Outcome::kWithHelp);
  EXPECT_FALSE(tasks[2].point_given);
  EXPECT_EQ(tasks[2].helps.size(), 1u);
  // The run ended with the fourth task on the worksheet.
  EXPECT_EQ(tasks[3].outcome, Outcome::kLeft);
  EXPECT_TRUE(tasks[3].ended_at.has_value());
  EXPECT_TRUE(tasks[3].checks.empty());
  for (const auto& task : tasks) EXPECT_EQ(task.pupil, "AS");
  EXPECT_EQ(tasks[1].addend1, 57);
  EXPECT_EQ(tasks[1].score, 12);

  const auto database = history::OpenForReading(path).database;
  history::HistoryReader reader(*database);
  const std::vector<history::RunRecord> runs = reader.Runs("AS");
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0].score_file_read, true);
  EXPECT_TRUE(runs[0].ended_at.has_value());
  const history::PupilSummary summary = reader.Summary("AS");
  EXPECT_EQ(summary.tasks, 4);
  EXPECT_EQ(summary.first_try, 1);
  EXPECT_EQ(summary.days, 1);
}

// A parent copies history.sqlite alone while the child plays, the log beside it left behind.
class FileCopyTest : public testing::Test {
 protected:
  void SetUp() override {
    writer_.Write(history::RunStarted{at_, "test"});
    writer_.Write(history::PupilChosen{++at_, "AS", true});
  }

  std::vector<history::TaskRecord> CopiedTasks() const {
    std::filesystem::copy_file(path_, copy_, std::filesystem::copy_options::overwrite_existing);
    return RecordedTasks(copy_);
  }

  storage_test::ScratchFolder folder_;
  const std::string path_ = folder_ / "history.sqlite";
  const std::string copy_ = folder_ / "copy.sqlite";
  history::OpenedForRecording opened_ = history::OpenForRecording(path_);
  history::HistoryWriter writer_{*opened_.database};
  int64_t at_ = 1000;
};

// Such a copy takes every task that has ended: sixteen tasks once left twelve in it, the rest still
// in the log.
TEST_F(FileCopyTest, MissesAtMostTheTaskOnTheScreen) {
  for (int ended = 0; ended < 16; ++ended) {
    writer_.Write(history::TaskShown{++at_, 40 + ended, 38, ended, history::TaskReason::kDrawn});
    writer_.Write(history::Checked{++at_, "___7" + std::to_string(ended % 10), false});
    EXPECT_GE(CopiedTasks().size(), static_cast<size_t>(ended)) << "with a task on the screen";
    writer_.Write(history::Checked{++at_, "___" + std::to_string(78 + ended), true});
    writer_.Write(history::TaskSolved{++at_, true});
    EXPECT_EQ(CopiedTasks().size(), static_cast<size_t>(ended + 1)) << "after a task ended";
  }
}

// A task left for a new one ends as the new one is shown: a copy taken then holds it as ended.
TEST_F(FileCopyTest, HoldsEveryTaskLeftForANewOne) {
  for (int left = 0; left < 6; ++left) {
    writer_.Write(history::TaskShown{++at_, 40 + left, 38, 0, history::TaskReason::kDrawn});
    const std::vector<history::TaskRecord> copied = CopiedTasks();
    EXPECT_EQ(std::count_if(copied.begin(), copied.end(),
                            [](const history::TaskRecord& task) { return task.ended_at.has_value(); }),
              left);
    writer_.Write(history::Checked{++at_, "___7" + std::to_string(left), false});
  }
}

TEST(HistoryRecorderTest, TwoCopiesInOneFolderBothRecord) {
  storage_test::ScratchFolder folder;
  const std::string path = folder / "history.sqlite";
  RecorderWithComplaints girl(path);
  RecorderWithComplaints boy(path);
  girl.recorder->PupilChosen("AS", true);
  boy.recorder->PupilChosen("ES", false);
  for (int i = 1; i <= 20; ++i) {
    girl.recorder->TaskShown(i, 1, 0, history::TaskReason::kDrawn);
    boy.recorder->TaskShown(i, 2, 0, history::TaskReason::kDrawn);
    girl.recorder->Checked("___" + std::to_string(10 + i).substr(0, 2), false);
    boy.recorder->TaskSolved(true);
  }
  girl.Finish();
  boy.Finish();
  EXPECT_TRUE(girl.complaints.empty()) << girl.complaints.front();
  EXPECT_TRUE(boy.complaints.empty()) << boy.complaints.front();

  const auto database = history::OpenForReading(path).database;
  history::HistoryReader reader(*database);
  EXPECT_EQ(reader.Summary("AS").tasks, 20);
  EXPECT_EQ(reader.Summary("ES").tasks, 20);
  EXPECT_EQ(reader.Runs("ES").at(0).score_file_read, false);
}

// A history as the version before the record of unsaved scores left it.
void MakeVersionOneHistory(const std::string& path) { history_test::MakeOlderHistory(path, 1); }

std::vector<history::UnsavedScoreRecord> UnsavedScores(const std::string& path, const char* pupil) {
  const auto database = history::OpenForReading(path).database;
  history::HistoryReader reader(*database);
  return reader.UnsavedScores(pupil);
}

struct StartingHistory {
  const char* name;
  void (*make)(const std::string& path);
};

class UnsavedScoreTest : public testing::TestWithParam<StartingHistory> {};

// A run that ends with the score not in its file is recorded with the score and why, an old history
// upgraded to take it.
TEST_P(UnsavedScoreTest, ComesBackWithTheScoreAndTheReason) {
  storage_test::ScratchFolder folder;
  const std::string path = folder / "history.sqlite";
  GetParam().make(path);
  RecorderWithComplaints run(path);
  run.recorder->PupilChosen("AS", true);
  run.recorder->TaskShown(12, 13, 7, history::TaskReason::kDrawn);
  run.recorder->TaskSolved(true);
  run.recorder->ScoreNotSaved(8, 5, 0, "File access denied");
  run.Finish();
  EXPECT_TRUE(run.complaints.empty()) << run.complaints.front();

  const std::vector<history::UnsavedScoreRecord> unsaved = UnsavedScores(path, "AS");
  ASSERT_EQ(unsaved.size(), 1u);
  EXPECT_EQ(unsaved[0].score, 8);
  EXPECT_EQ(unsaved[0].error_code, 5);
  EXPECT_EQ(unsaved[0].system_error, 0);
  EXPECT_EQ(unsaved[0].reason, "File access denied");
  EXPECT_GT(unsaved[0].at, 0);
  EXPECT_TRUE(UnsavedScores(path, "ES").empty());
}

INSTANTIATE_TEST_SUITE_P(Histories, UnsavedScoreTest,
                         testing::Values(StartingHistory{"None", [](const std::string&) {}},
                                         StartingHistory{"VersionOne", MakeVersionOneHistory}),
                         [](const testing::TestParamInfo<StartingHistory>& info) {
                           return std::string(info.param.name);
                         });

// Read as it stands, an old history has its tasks and no unsaved score.
TEST(OldHistoryTest, IsReadWithoutUpgradeAndHasNoUnsavedScore) {
  storage_test::ScratchFolder folder;
  const std::string path = folder / "history.sqlite";
  MakeVersionOneHistory(path);

  EXPECT_TRUE(UnsavedScores(path, "AS").empty());
  EXPECT_EQ(RecordedTasks(path).size(), 4u);
}

TEST(PractisedTimeTest, GapsLongerThanFiveMinutesAreNotPractice) {
  constexpr int64_t kMinute = 60 * 1000;
  EXPECT_EQ(history::PractisedMs({}), 0);
  EXPECT_EQ(history::PractisedMs({0, kMinute, 2 * kMinute}), 2 * kMinute);
  // The gaps are 300000, 300001 and 59999 ms. Exactly five minutes still counts, one millisecond
  // more drops the whole gap instead of cutting it to five minutes, and 300000 + 59999 is 6
  // minutes less 1 ms.
  EXPECT_EQ(history::PractisedMs({0, 5 * kMinute, 10 * kMinute + 1, 11 * kMinute}), 6 * kMinute - 1);
}

}  // namespace
