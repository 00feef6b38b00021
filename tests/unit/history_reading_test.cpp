// Reading the history for a report: nothing is left behind that changes what a later run can do, what
// a run recorded in its log is read too, and a later run records again.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>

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

// The history, its log and (when `with_index`) its index as a run that was killed left them.
void LeaveLogOfAStoppedRun(const std::string& path, bool with_index) {
  storage_test::ScratchFolder elsewhere;
  const std::string live = elsewhere / "history.sqlite";
  MakeHistory(live);
  history_test::RunStillRecording run(live);
  fs::copy_file(live, path);
  fs::copy_file(live + "-wal", path + "-wal");
  if (with_index) fs::copy_file(live + "-shm", path + "-shm");
}

// TMPDIR set to `folder` until the result goes.
std::shared_ptr<void> WithTemporaryFolder(const std::string& folder) {
  const char* old = getenv("TMPDIR");
  std::shared_ptr<std::string> kept = old ? std::make_shared<std::string>(old) : nullptr;
  setenv("TMPDIR", folder.c_str(), 1);
  return std::shared_ptr<void>(nullptr, [kept](void*) {
    if (kept) {
      setenv("TMPDIR", kept->c_str(), 1);
    } else {
      unsetenv("TMPDIR");
    }
  });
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
  const std::string log = fs::exists(path + "-wal") ? storage_test::ReadFile(path + "-wal") : "";

  for (int read = 0; read < 2; ++read) {
    EXPECT_EQ(history_test::RecordedTasks(path).size(), GetParam().tasks);
    EXPECT_EQ(NamesAndModes(folder), before);
  }
  EXPECT_EQ(storage_test::ReadFile(path), bytes);
  if (!log.empty()) {
    EXPECT_EQ(storage_test::ReadFile(path + "-wal"), log);
  }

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
                               return std::shared_ptr<void>(
                                   std::make_shared<history_test::RunStillRecording>(path));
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
                             5},
                    // Nothing is written outside the folder: not even a missing TMPDIR matters.
                    ReadCase{"LogWithoutIndexAndNoTemporaryFolder",
                             [](const std::string& path) {
                               LeaveLogOfAStoppedRun(path, false);
                               return WithTemporaryFolder(path + ".missing");
                             },
                             5},
                    ReadCase{"LogWithoutIndexReadOnly",
                             [](const std::string& path) {
                               LeaveLogOfAStoppedRun(path, false);
                               chmod(path.c_str(), 0444);
                               return std::shared_ptr<void>();
                             },
                             5}),
    [](const testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.name); });

// A read of a log without its index holds the history meanwhile: a run that starts then waits for it
// and loses nothing.
TEST(HistoryReadingLock, ARunStartedDuringTheReadRecordsEverythingAfterIt) {
  storage_test::ScratchFolder folder;
  const std::string path = folder / "history.sqlite";
  LeaveLogOfAStoppedRun(path, false);
  history_test::RecorderWithComplaints later(path);
  {
    const history::OpenedForReading reading = history::OpenForReading(path);
    history::HistoryReader reader(*reading.database);
    history_test::PlayThreeTasksAndLeaveOne(*later.recorder);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(reader.Pupils().size(), 2u);
  }
  later.Finish();
  EXPECT_TRUE(later.complaints.empty()) << later.complaints.front();
  EXPECT_EQ(history_test::RecordedTasks(path).size(), 9u);
}

// A parent's account that may read the pupil's folder but write nothing in it.
TEST(HistoryReadingLock, AnotherUserReadsALogWithoutIndexAndChangesNothing) {
  constexpr uid_t kNobodyUid = 65534;
  if (geteuid() != 0) GTEST_SKIP() << "only root may read as another user";
  storage_test::ScratchFolder folder;
  const std::string path = folder / "history.sqlite";
  LeaveLogOfAStoppedRun(path, false);
  ASSERT_EQ(chmod(folder.Path().c_str(), 0755), 0);
  for (const char* name : {"history.sqlite", "history.sqlite-wal"}) {
    ASSERT_EQ(chmod((folder / name).c_str(), 0644), 0);
  }
  const std::map<std::string, mode_t> before = NamesAndModes(folder);
  const pid_t child = fork();
  if (child == 0) {
    if (setgid(kNobodyUid) != 0 || setuid(kNobodyUid) != 0) _exit(100);
    try {
      _exit(static_cast<int>(history_test::RecordedTasks(path).size()));
    } catch (const std::exception& error) {
      std::fprintf(stderr, "%s\n", error.what());
      _exit(101);
    }
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 5);
  EXPECT_EQ(NamesAndModes(folder), before);
}

}  // namespace
