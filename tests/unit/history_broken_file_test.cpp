// Histories that cannot be used as they are: the lesson's events still go somewhere or nowhere
// quietly (one line of complaint), and whatever stood at the name is kept byte for byte.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include "history/Database.h"
#include "tests/support/ScratchFolder.h"
#include "tests/unit/HistorySupport.h"

namespace {

using storage_test::ReadFile;
using storage_test::WriteFile;

// A history of this program with one run in it, at `path`.
void MakeHistory(const std::string& path) {
  history_test::RecorderWithComplaints run(path);
  history_test::PlayThreeTasksAndLeaveOne(*run.recorder);
}

void Execute(const std::string& path, const char* sql) {
  history::Database database(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
  database.Execute(sql);
}

enum class Fate {
  kSetAside,  // renamed aside whole, a new history records the run
  kLeftAlone  // stays as it was at its name, the run is not recorded
};

struct BrokenCase {
  const char* name;
  std::function<void(const std::string& path)> make;
  Fate fate;
};

class BrokenHistoryTest : public testing::TestWithParam<BrokenCase> {};

std::string DamagedCopy(const storage_test::ScratchFolder& folder) {
  for (const std::string& name : folder.Entries()) {
    if (name.starts_with("history.sqlite.damaged-") && !name.ends_with("-wal") &&
        !name.ends_with("-shm")) {
      return folder / name;
    }
  }
  return {};
}

TEST_P(BrokenHistoryTest, KeepsWhatIsThereAndComplainsInOneLine) {
  storage_test::ScratchFolder folder;
  const std::string path = folder / "history.sqlite";
  GetParam().make(path);
  struct stat before {};
  ASSERT_EQ(lstat(path.c_str(), &before), 0);
  const bool regular = S_ISREG(before.st_mode);
  const std::string bytes = regular ? ReadFile(path) : std::string();

  history_test::RecorderWithComplaints run(path);
  history_test::PlayThreeTasksAndLeaveOne(*run.recorder);
  run.Finish();

  ASSERT_EQ(run.complaints.size(), 1u);
  EXPECT_EQ(run.complaints[0].find('\n'), std::string::npos);
  if (GetParam().fate == Fate::kSetAside) {
    const std::string aside = DamagedCopy(folder);
    ASSERT_FALSE(aside.empty()) << run.complaints[0];
    EXPECT_EQ(ReadFile(aside), bytes);
    EXPECT_EQ(history_test::RecordedTasks(path).size(), 4u);
  } else {
    struct stat after {};
    ASSERT_EQ(lstat(path.c_str(), &after), 0);
    EXPECT_EQ(after.st_mode, before.st_mode);
    if (regular) {
      EXPECT_EQ(ReadFile(path), bytes);
    }
    EXPECT_TRUE(DamagedCopy(folder).empty());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, BrokenHistoryTest,
    testing::Values(
        BrokenCase{"NotADatabase",
                   [](const std::string& path) { WriteFile(path, std::string(3000, 'x') + "\n"); },
                   Fate::kSetAside},
        BrokenCase{"DamagedPages",
                   [](const std::string& path) {
                     MakeHistory(path);
                     std::string bytes = ReadFile(path);
                     // Page 1 (the schema) stays; the tables' pages become noise.
                     for (size_t i = 4096; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7);
                     WriteFile(path, bytes);
                   },
                   Fate::kSetAside},
        BrokenCase{"Folder", [](const std::string& path) { mkdir(path.c_str(), 0700); },
                   Fate::kLeftAlone},
        BrokenCase{"Fifo", [](const std::string& path) { mkfifo(path.c_str(), 0600); },
                   Fate::kLeftAlone},
        BrokenCase{"Device", [](const std::string& path) { (void)!symlink("/dev/null", path.c_str()); },
                   Fate::kLeftAlone},
        BrokenCase{"AnotherProgramsDatabase",
                   [](const std::string& path) { Execute(path, "CREATE TABLE notes(text)"); },
                   Fate::kLeftAlone},
        BrokenCase{"OurVersionOtherTables",
                   [](const std::string& path) {
                     Execute(path, "CREATE TABLE runs(id); PRAGMA user_version = 1");
                   },
                   Fate::kLeftAlone},
        BrokenCase{"NewerVersion",
                   [](const std::string& path) {
                     MakeHistory(path);
                     Execute(path, "PRAGMA user_version = 99");
                   },
                   Fate::kLeftAlone}),
    [](const testing::TestParamInfo<BrokenCase>& info) { return std::string(info.param.name); });

// Another process holds the history locked for longer than the busy timeout: while the run goes on,
// its events wait and are all written once the lock is gone; a lock still held when the run ends
// costs one line after a short wait, and the other's history is not disturbed.
struct LockCase {
  const char* name;
  const char* lock;
  bool released_during_the_run;
};

void PrintTo(const LockCase& lock_case, std::ostream* out) { *out << lock_case.name; }

class LockedHistoryTest : public testing::TestWithParam<LockCase> {};

TEST_P(LockedHistoryTest, EventsWaitForTheLockAndAreNotLost) {
  const LockCase& lock_case = GetParam();
  storage_test::ScratchFolder folder;
  const std::string path = folder / "history.sqlite";
  MakeHistory(path);
  auto holder = std::make_unique<history::Database>(path, SQLITE_OPEN_READWRITE);
  holder->Execute(lock_case.lock);

  history_test::RecorderWithComplaints run(path, std::chrono::milliseconds(500));
  history_test::PlayThreeTasksAndLeaveOne(*run.recorder);
  if (lock_case.released_during_the_run) {
    std::this_thread::sleep_for(std::chrono::milliseconds(history::kBusyTimeoutMs + 1500));
    holder.reset();
    run.recorder->TaskSolved(true);
  }
  run.Finish();
  holder.reset();

  if (lock_case.released_during_the_run) {
    EXPECT_TRUE(run.complaints.empty()) << run.complaints.front();
    const std::vector<history::TaskRecord> tasks = history_test::RecordedTasks(path);
    ASSERT_EQ(tasks.size(), 8u);
    EXPECT_TRUE(tasks.back().point_given);
  } else {
    ASSERT_EQ(run.complaints.size(), 1u);
    EXPECT_NE(run.complaints[0].find("locked"), std::string::npos) << run.complaints[0];
    EXPECT_EQ(history_test::RecordedTasks(path).size(), 4u);  // the first run's only
  }
}

INSTANTIATE_TEST_SUITE_P(Locks, LockedHistoryTest,
                         testing::Values(LockCase{"WriteLockForAMoment", "BEGIN IMMEDIATE", true},
                                         LockCase{"WholeFileForAMomentFromTheStart",
                                                  "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE; "
                                                  "SELECT count(*) FROM runs",
                                                  true},
                                         LockCase{"WriteLockPastTheEnd", "BEGIN IMMEDIATE", false}),
                         [](const testing::TestParamInfo<LockCase>& info) { return info.param.name; });

}  // namespace
