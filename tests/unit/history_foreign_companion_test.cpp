// A log, index or journal beside the history that is not its own (another user's file, or one anyone
// may write) is never replayed into it: a read leaves it unread, a run moves it aside as it stands.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>

#include "history/Database.h"
#include "history/HistoryFile.h"
#include "tests/support/AccessLists.h"
#include "tests/support/ScratchFolder.h"
#include "tests/unit/HistorySupport.h"

namespace {

namespace fs = std::filesystem;
using storage_test::ReadFile;

constexpr uid_t kNobodyUid = 65534;
constexpr gid_t kUsersGid = 100;
// Stands for "no group chosen in this row". SetUp swaps it for the owner's number before calling
// chown, because chown itself takes -1 as "leave the group as it is".
constexpr gid_t kOwnersGroup = static_cast<gid_t>(-1);

// One way for a companion to be foreign, through its owner, its mode, its group or its access
// list. The defaults describe a plain file in a history folder where the history is its owner's
// alone.
struct CompanionCase {
  const char* name;
  const char* suffix;
  bool another_users;  // owned by nobody, else by this user
  mode_t mode;
  gid_t group = kOwnersGroup;
  bool another_may_write = false;  // its access list lets nobody write it
  // Neither 0600 nor 0644 lets anyone but the owner write the history. So a log of mode 0660 in
  // group 100 beside a 0644 history has writers the history does not have, though both files
  // belong to the same user.
  mode_t history_mode = 0600;
};

// GoogleTest finds this by the argument's type and prints the row's name in messages instead of
// its raw bytes.
void PrintTo(const CompanionCase& row, std::ostream* out) { *out << row.name; }

// What a planted companion holds: a log or index of another database, in which the boy solved a task
// the child never saw, or a journal's bytes.
std::string PlantedBytes(const char* suffix) {
  if (std::string(suffix) == "-journal") return "another program's journal";
  storage_test::ScratchFolder elsewhere;
  const std::string other = elsewhere / "other.sqlite";
  // The run has to be alive while the file is read: SQLite deletes the log and the index once the
  // last connection closes cleanly.
  history_test::RunStillRecording run(other);
  return ReadFile(other + suffix);
}

// The pupil "ES" is the trace a replayed log would leave, so finding him means the other
// database's rows got in.
bool HasTheBoysTask(const std::vector<history::TaskRecord>& tasks) {
  return std::any_of(tasks.begin(), tasks.end(),
                     [](const history::TaskRecord& task) { return task.pupil == "ES"; });
}

class ForeignCompanionTest : public testing::TestWithParam<CompanionCase> {
 protected:
  // The history is recorded and finished first and the companion planted after it, so the setup's
  // own run never meets the planted file. Rows that need chown to another user or group are
  // skipped without root; the other two still run.
  void SetUp() override {
    if ((GetParam().another_users || GetParam().group != kOwnersGroup) && geteuid() != 0) {
      GTEST_SKIP() << "only root may give files away";
    }
    fs::create_directory(shared_);
    // Sticky and open to all, but owned by the running user, who may therefore rename even
    // nobody's file in it, as moving it aside requires.
    ASSERT_EQ(chmod(shared_.c_str(), 01777), 0);
    history_test::RecorderWithComplaints run(history_);
    history_test::PlayThreeTasksAndLeaveOne(*run.recorder);
    run.Finish();
    ASSERT_EQ(chmod(history_.c_str(), GetParam().history_mode), 0);
    planted_bytes_ = PlantedBytes(GetParam().suffix);
    storage_test::WriteFile(planted_, planted_bytes_);
    const uid_t owner = GetParam().another_users ? kNobodyUid : geteuid();
    const gid_t group = GetParam().group != kOwnersGroup ? GetParam().group : owner;
    ASSERT_EQ(chown(planted_.c_str(), owner, group), 0);
    ASSERT_EQ(chmod(planted_.c_str(), GetParam().mode), 0);
    // The list comes after chmod: on a file with an access list chmod sets the mask from the group
    // bits, so 0644 would cut nobody's entry down to reading.
    if (GetParam().another_may_write) {
      ASSERT_TRUE(storage_test::SetAccessList(planted_, {{kNobodyUid, 6}}));
    }
  }

  std::map<std::string, std::string> FolderContents() const {
    std::map<std::string, std::string> contents;
    for (const auto& entry : fs::directory_iterator(shared_)) {
      contents[entry.path().filename()] = ReadFile(entry.path());
    }
    return contents;
  }

  // The order of these members matters, as each path is built from the one above it. They are only
  // names until SetUp creates the folder and files.
  storage_test::ScratchFolder folder_;
  const std::string shared_ = folder_ / "shared";
  const std::string history_ = shared_ + "/history.sqlite";
  const std::string planted_ = history_ + GetParam().suffix;
  std::string planted_bytes_;
};

TEST_P(ForeignCompanionTest, AReadLeavesItUnreadAndSaysSo) {
  const std::map<std::string, std::string> before = FolderContents();
  const history::OpenedForReading opened = history::OpenForReading(history_);
  EXPECT_NE(opened.companions_ignored.find(planted_), std::string::npos) << opened.companions_ignored;
  ASSERT_TRUE(opened.database);
  const std::vector<history::TaskRecord> tasks = history_test::RecordedTasks(history_);
  EXPECT_EQ(tasks.size(), 4u);
  EXPECT_FALSE(HasTheBoysTask(tasks));
  // Compared while the history is still open, so a log or index made by the reading would show up
  // as well as a changed or missing file.
  EXPECT_EQ(FolderContents(), before);
}

TEST_P(ForeignCompanionTest, ARunMovesItAsideWholeAndRecordsTheChildsOwn) {
  history_test::RecorderWithComplaints run(history_);
  history_test::PlayThreeTasksAndLeaveOne(*run.recorder);
  run.Finish();

  ASSERT_EQ(run.complaints.size(), 1u);
  const std::string& line = run.complaints[0];
  EXPECT_NE(line.find(planted_ + " is not the history's own"), std::string::npos) << line;
  const std::vector<history::TaskRecord> tasks = history_test::RecordedTasks(history_);
  // Four tasks from SetUp and four from this run: the earlier ones must survive the move too.
  EXPECT_EQ(tasks.size(), 8u);
  EXPECT_FALSE(HasTheBoysTask(tasks));
  int kept = 0;
  for (const auto& [name, bytes] : FolderContents()) {
    if (name.starts_with(fs::path(planted_).filename().string() + ".foreign-")) {
      ++kept;
      EXPECT_EQ(bytes, planted_bytes_);
      EXPECT_NE(line.find(name), std::string::npos) << line;
    }
  }
  // Without this count the loop would also pass when no file was kept at all.
  EXPECT_EQ(kept, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Companions, ForeignCompanionTest,
    testing::Values(CompanionCase{"AnotherUsersLogOpenToAll", "-wal", true, 0666},
                    CompanionCase{"AnotherUsersLog", "-wal", true, 0644},
                    CompanionCase{"OurLogThatAnyoneMayWrite", "-wal", false, 0666},
                    CompanionCase{"AnotherUsersIndex", "-shm", true, 0666},
                    CompanionCase{"AnotherUsersJournal", "-journal", true, 0644},
                    CompanionCase{"OurLogItsGroupMayWrite", "-wal", false, 0660, kUsersGid, false, 0644},
                    CompanionCase{"OurLogItsListLetsAnotherWrite", "-wal", false, 0644, kOwnersGroup,
                                  true, 0644}),
    [](const testing::TestParamInfo<CompanionCase>& info) { return info.param.name; });

// A companion's name that is another file's name too (a hard link): whatever SQLite wrote into it
// would land in that file.
struct LinkedCompanionCase {
  const char* name;
  const char* suffix;
  bool to_the_history;  // else to the girl's score file
};

void PrintTo(const LinkedCompanionCase& row, std::ostream* out) { *out << row.name; }

// Nothing changes owner here, so these rows need no root; the second name alone makes the
// companion foreign.
class LinkedCompanionTest : public testing::TestWithParam<LinkedCompanionCase> {
 protected:
  void SetUp() override {
    history_test::RecorderWithComplaints run(history_);
    history_test::PlayThreeTasksAndLeaveOne(*run.recorder);
    run.Finish();
    storage_test::WriteFile(score_, "1234");
    const std::string& target = GetParam().to_the_history ? history_ : score_;
    // A hard link cannot replace an existing name, so the run above must have finished and left no
    // companion there.
    ASSERT_EQ(link(target.c_str(), (history_ + GetParam().suffix).c_str()), 0);
    linked_bytes_ = ReadFile(target);
  }

  storage_test::ScratchFolder folder_;
  const std::string history_ = folder_ / "history.sqlite";
  const std::string score_ = folder_ / "AS.txt";
  std::string linked_bytes_;
};

TEST_P(LinkedCompanionTest, NeitherAReadNorARunWritesThroughIt) {
  const history::OpenedForReading read = history::OpenForReading(history_);
  EXPECT_NE(read.companions_ignored.find("is not the history's own"), std::string::npos);
  EXPECT_EQ(history_test::RecordedTasks(history_).size(), 4u);
  // Checked before the run, since recording rightly changes the history's bytes; afterwards only
  // the score file can be compared whole.
  EXPECT_EQ(ReadFile(GetParam().to_the_history ? history_ : score_), linked_bytes_);

  history_test::RecorderWithComplaints run(history_);
  history_test::PlayThreeTasksAndLeaveOne(*run.recorder);
  run.Finish();
  ASSERT_EQ(run.complaints.size(), 1u);
  EXPECT_NE(run.complaints[0].find("is not the history's own"), std::string::npos) << run.complaints[0];
  EXPECT_EQ(ReadFile(score_), "1234");
  EXPECT_EQ(history_test::RecordedTasks(history_).size(), 8u);
  // Log pages written over the history could spare the rows counted above, so SQLite is asked to
  // check the whole file.
  history::Database database(history_, SQLITE_OPEN_READONLY);
  EXPECT_EQ(database.QueryText("PRAGMA integrity_check"), "ok");
}

INSTANTIATE_TEST_SUITE_P(Links, LinkedCompanionTest,
                         testing::Values(LinkedCompanionCase{"LogThatIsTheHistory", "-wal", true},
                                         LinkedCompanionCase{"LogThatIsTheScoreFile", "-wal", false},
                                         LinkedCompanionCase{"IndexThatIsTheScoreFile", "-shm", false}),
                         [](const testing::TestParamInfo<LinkedCompanionCase>& info) {
                           return info.param.name;
                         });

}  // namespace
