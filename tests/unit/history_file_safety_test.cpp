// Where the history's files may be written and read: links another user may have planted are refused
// as the score files refuse them, and a history this program makes is its user's alone.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>
#include <string_view>

#include "history/HistoryFile.h"
#include "history/HistoryWriter.h"
#include "tests/support/AsUser.h"
#include "tests/support/ScratchFolder.h"
#include "tests/unit/HistorySupport.h"

namespace {

namespace fs = std::filesystem;
using storage_test::PermissionBits;
using storage_test::ReadFile;
using storage_test::WriteFile;

constexpr uid_t kRootUid = 0;
constexpr uid_t kNobodyUid = 65534;

// A sticky folder open to all (as /tmp) where a link was made before the run, at the history's name
// or at one of its companions'.
struct LinkCase {
  const char* name;
  const char* link_name;
  uid_t link_owner;
  uid_t folder_owner;
  bool target_exists;
  // Whether the recorder is expected to write through the link; if not, it must complain once and
  // leave the target as it was.
  bool followed;
};

void PrintTo(const LinkCase& link_case, std::ostream* out) { *out << link_case.name; }

class PlantedHistoryLinkTest : public testing::TestWithParam<LinkCase> {
 protected:
  storage_test::ScratchFolder folder_;
};

TEST_P(PlantedHistoryLinkTest, FollowsOnlyLinksOfTheUserOrTheFolderOwner) {
  if (geteuid() != kRootUid) GTEST_SKIP() << "only root may give links to other users";
  const LinkCase& link_case = GetParam();
  const std::string shared = folder_ / "shared";
  const std::string elsewhere = folder_ / "empty.db";
  fs::create_directory(shared);
  ASSERT_EQ(chown(shared.c_str(), link_case.folder_owner, link_case.folder_owner), 0);
  // The mode is set explicitly because the umask cuts the one create_directory gives; 01777 is the
  // sticky bit plus full access for all.
  ASSERT_EQ(chmod(shared.c_str(), 01777), 0);
  if (link_case.target_exists) WriteFile(elsewhere, "");
  const std::string link = shared + "/" + link_case.link_name;
  fs::create_symlink(elsewhere, link);
  // lchown changes the owner of the link itself; chown would go on to the target, and fail where
  // the target does not exist.
  ASSERT_EQ(lchown(link.c_str(), link_case.link_owner, link_case.link_owner), 0);
  const std::string history = shared + "/history.sqlite";

  history_test::RecorderWithComplaints run(history);
  history_test::PlayThreeTasksAndLeaveOne(*run.recorder);
  run.Finish();

  // Followed or refused, the link must still stand at its name: it is neither replaced by a file
  // nor renamed aside.
  EXPECT_TRUE(fs::is_symlink(link));
  if (link_case.followed) {
    EXPECT_TRUE(run.complaints.empty()) << run.complaints.front();
    EXPECT_EQ(history_test::RecordedTasks(history).size(), 4u);
    return;
  }
  ASSERT_EQ(run.complaints.size(), 1u);
  EXPECT_NE(run.complaints[0].find("link"), std::string::npos) << run.complaints[0];
  // "(none)" stands for a missing file, so one comparison covers both refusals: an existing target
  // must still be empty, and a missing one must not have been created.
  EXPECT_EQ(fs::exists(elsewhere) ? ReadFile(elsewhere) : "(none)",
            link_case.target_exists ? "" : "(none)");
  // Reading keeps the same rule: the file the link leads to is not shown as the history.
  if (std::string_view(link_case.link_name) != "history.sqlite") return;
  // Only a link at the history's own name gets here. The failure line is reached only if opening
  // does not throw, and the reason must be the planted link, not some other trouble with the file.
  try {
    history::OpenForReading(history);
    ADD_FAILURE() << "the link was followed for reading";
  } catch (const history::HistoryUnavailable& error) {
    EXPECT_EQ(error.Reason(), history::Unavailability::kPlantedLink) << error.what();
  }
}

// The test runs as root, so kRootUid is "us". A link is followed only if its target exists and it
// belongs to us or to the folder's owner: nobody's link is refused in root's folder but followed
// in nobody's own. Our own link to nothing is refused too.
INSTANTIATE_TEST_SUITE_P(
    Owners, PlantedHistoryLinkTest,
    testing::Values(
        LinkCase{"AnotherUsersLinkToAFile", "history.sqlite", kNobodyUid, kRootUid, true, false},
        LinkCase{"AnotherUsersLinkToNothing", "history.sqlite", kNobodyUid, kRootUid, false, false},
        LinkCase{"OurOwnLinkToNothing", "history.sqlite", kRootUid, kRootUid, false, false},
        LinkCase{"AnotherUsersLinkAtTheLog", "history.sqlite-wal", kNobodyUid, kRootUid, false, false},
        LinkCase{"AnotherUsersLinkAtTheIndex", "history.sqlite-shm", kNobodyUid, kRootUid, true, false},
        LinkCase{"AnotherUsersLinkAtTheJournal", "history.sqlite-journal", kNobodyUid, kRootUid, true,
                 false},
        LinkCase{"OurOwnLink", "history.sqlite", kRootUid, kNobodyUid, true, true},
        LinkCase{"TheFolderOwnersLink", "history.sqlite", kNobodyUid, kNobodyUid, true, true}),
    [](const testing::TestParamInfo<LinkCase>& info) { return info.param.name; });

// The modes of the history and the companions SQLite makes beside it while a run records.
struct ModeCase {
  const char* name;
  mode_t umask_bits;
  mode_t existing_mode;  // 0: no history yet
  mode_t expected_mode;
};

void PrintTo(const ModeCase& mode_case, std::ostream* out) { *out << mode_case.name; }

class HistoryModeTest : public testing::TestWithParam<ModeCase> {};

TEST_P(HistoryModeTest, ANewHistoryAndItsCompanionsAreTheUsersAlone) {
  const ModeCase& mode_case = GetParam();
  storage_test::ScratchFolder folder;
  const std::string path = folder / "history.sqlite";
  if (mode_case.existing_mode != 0) {
    // A run without events is enough to make the file. Finish waits for the writer thread, so the
    // history is there before its mode is changed.
    history_test::RecorderWithComplaints(path).Finish();
    ASSERT_EQ(chmod(path.c_str(), mode_case.existing_mode), 0);
  }
  // The umask belongs to the whole process, so the old one is kept and put back for the tests that
  // follow.
  const mode_t old_umask = umask(mode_case.umask_bits);
  {
    // The history is opened and written on this thread, without the recorder, and the modes are
    // checked inside this block: SQLite removes the -wal and -shm files when the last connection
    // closes.
    history::OpenedForRecording opened = history::OpenForRecording(path);
    history::HistoryWriter writer(*opened.database);
    writer.Write(history::RunStarted{1, "test"});
    umask(old_umask);
    for (const char* name : {"history.sqlite", "history.sqlite-wal", "history.sqlite-shm"}) {
      // PermissionBits gives 0 for a file it cannot stat, so a companion that was not made fails
      // here as well.
      EXPECT_EQ(PermissionBits(folder / name), mode_case.expected_mode) << name;
    }
  }
  umask(old_umask);
}

// Neither umask takes the read bits from group and others, so 0600 has to come from how the
// history is made. In the last case the companions must take the existing file's 0640, not 0600.
INSTANTIATE_TEST_SUITE_P(Modes, HistoryModeTest,
                         testing::Values(ModeCase{"NewUnderTheUsualUmask", 022, 0, 0600},
                                         ModeCase{"NewUnderAnOpenUmask", 0, 0, 0600},
                                         ModeCase{"AnExistingOneKeepsItsMode", 022, 0640, 0640}),
                         [](const testing::TestParamInfo<ModeCase>& info) { return info.param.name; });

// A member of the history's group records into a history of another owner: the log and index SQLite
// makes take the history's group, not the user's own, which the history does not let write them.
TEST(HistoryGroupTest, TheCompanionsARunMakesTakeTheHistorysGroup) {
  if (geteuid() != kRootUid) GTEST_SKIP() << "only root may run a part as another user";
  constexpr gid_t kUsersGid = 100;
  storage_test::ScratchFolder folder;
  ASSERT_EQ(chmod(folder.Path().c_str(), 01777), 0);
  const std::string path = folder / "history.sqlite";
  history_test::RecorderWithComplaints(path).Finish();
  ASSERT_EQ(chown(path.c_str(), kRootUid, kUsersGid), 0);
  ASSERT_EQ(chmod(path.c_str(), 0660), 0);

  const std::string said = storage_test::AsUser(
      kNobodyUid,
      [&path] {
        history::OpenedForRecording opened = history::OpenForRecording(path);
        history::HistoryWriter writer(*opened.database);
        writer.Write(history::RunStarted{1, "test"});
        std::string groups;
        for (const char* suffix : {"-wal", "-shm"}) {
          struct stat status {};
          groups += lstat((path + suffix).c_str(), &status) == 0 ? std::to_string(status.st_gid) : "-";
          groups += " ";
        }
        return groups;
      },
      {kUsersGid});
  EXPECT_EQ(said, "100 100 ");
}

}  // namespace
