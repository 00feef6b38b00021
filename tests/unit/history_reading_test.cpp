// Reading the history for a report: nothing is left behind that changes what a later run can do, what
// a run recorded in its log is read too, and a later run records again.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "history/HistoryFile.h"
#include "history/HistoryWriter.h"
#include "tests/support/ScratchFolder.h"
#include "tests/unit/HistorySupport.h"

namespace {

namespace fs = std::filesystem;

// A history of this program with one run of four tasks in it, at `path`.
void MakeHistory(const std::string& path) {
  history_test::RecorderWithComplaints run(path);
  history_test::PlayThreeTasksAndLeaveOne(*run.recorder);
}

// A run recording into `path` that has written one more task, solved, to its log and is still open.
struct RunStillRecording {
  explicit RunStillRecording(const std::string& path)
      : opened(history::OpenForRecording(path)), writer(*opened.database) {
    writer.Write(history::RunStarted{1000, "test"});
    writer.Write(history::PupilChosen{1001, "ES", true});
    writer.Write(history::TaskShown{1002, 23, 14, 5});
    writer.Write(history::Checked{1003, "___37", true});
    writer.Write(history::TaskSolved{1004, true});
  }
  history::OpenedForRecording opened;
  history::HistoryWriter writer;
};

// The history, its log and (when `with_index`) its index as a run that was killed left them.
void LeaveLogOfAStoppedRun(const std::string& path, bool with_index) {
  storage_test::ScratchFolder elsewhere;
  const std::string live = elsewhere / "history.sqlite";
  MakeHistory(live);
  RunStillRecording run(live);
  fs::copy_file(live, path);
  fs::copy_file(live + "-wal", path + "-wal");
  if (with_index) fs::copy_file(live + "-shm", path + "-shm");
}

struct ReadCase {
  const char* name;
  // Makes the history at `path`; what it returns stays alive while the history is read.
  std::function<std::shared_ptr<void>(const std::string& path)> make;
  size_t tasks;
};

void PrintTo(const ReadCase& read_case, std::ostream* out) { *out << read_case.name; }

// Every name in the folder with its permission bits.
std::map<std::string, mode_t> NamesAndModes(const storage_test::ScratchFolder& folder) {
  std::map<std::string, mode_t> names;
  for (const std::string& name : folder.Entries())
    names[name] = storage_test::PermissionBits(folder / name);
  return names;
}

class HistoryReadingTest : public testing::TestWithParam<ReadCase> {};

TEST_P(HistoryReadingTest, LeavesNothingBehindAndALaterRunRecords) {
  storage_test::ScratchFolder folder;
  const std::string path = folder / "history.sqlite";
  std::shared_ptr<void> kept = GetParam().make(path);
  const std::map<std::string, mode_t> before = NamesAndModes(folder);
  const std::string bytes = storage_test::ReadFile(path);

  for (int read = 0; read < 2; ++read) {
    EXPECT_EQ(history_test::RecordedTasks(path).size(), GetParam().tasks);
    EXPECT_EQ(NamesAndModes(folder), before);
  }
  EXPECT_EQ(storage_test::ReadFile(path), bytes);

  kept.reset();
  ASSERT_EQ(chmod(path.c_str(), 0600), 0);  // the parent makes the history writable again
  history_test::RecorderWithComplaints later(path);
  history_test::PlayThreeTasksAndLeaveOne(*later.recorder);
  later.Finish();
  EXPECT_TRUE(later.complaints.empty()) << later.complaints.front();
  EXPECT_EQ(history_test::RecordedTasks(path).size(), GetParam().tasks + 4);
}

INSTANTIATE_TEST_SUITE_P(
    Histories, HistoryReadingTest,
    testing::Values(ReadCase{"Closed",
                             [](const std::string& path) {
                               MakeHistory(path);
                               return std::shared_ptr<void>();
                             },
                             4},
                    ReadCase{"ClosedAndReadOnly",
                             [](const std::string& path) {
                               MakeHistory(path);
                               chmod(path.c_str(), 0444);
                               return std::shared_ptr<void>();
                             },
                             4},
                    // A parent's own account that may not write the program's folder.
                    ReadCase{"ClosedInAReadOnlyFolder",
                             [](const std::string& path) {
                               MakeHistory(path);
                               const std::string folder = fs::path(path).parent_path();
                               chmod(folder.c_str(), 0555);
                               return std::shared_ptr<void>(
                                   nullptr, [folder](void*) { chmod(folder.c_str(), 0700); });
                             },
                             4},
                    ReadCase{"RecordingNow",
                             [](const std::string& path) {
                               MakeHistory(path);
                               return std::shared_ptr<void>(std::make_shared<RunStillRecording>(path));
                             },
                             5},
                    ReadCase{"LogAndIndexOfAStoppedRun",
                             [](const std::string& path) {
                               LeaveLogOfAStoppedRun(path, true);
                               return std::shared_ptr<void>();
                             },
                             5},
                    ReadCase{"LogWithoutIndexOfAStoppedRun",
                             [](const std::string& path) {
                               LeaveLogOfAStoppedRun(path, false);
                               return std::shared_ptr<void>();
                             },
                             5}),
    [](const testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.name); });

}  // namespace
