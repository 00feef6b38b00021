// Which files beside the history are its own: a companion is when its owner may write the history and
// nobody may write it who may not write the history, by modes, groups and access lists alike; and a
// companion that is another file's name too never is.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <utility>
#include <vector>

#include "history/HistoryCompanions.h"
#include "tests/support/AccessLists.h"
#include "tests/support/ScratchFolder.h"

namespace {

constexpr uid_t kRoot = 0;
constexpr uid_t kNobody = 65534;
constexpr gid_t kNogroup = 65534;  // nobody's own group, by the user database
constexpr gid_t kUsers = 100;      // a group nobody is not in
constexpr int kReadWrite = 6;
constexpr int kRead = 4;

using ListEntries = std::vector<std::pair<uid_t, int>>;

// One file: its owner, group, mode and the users its access list names (none: no list).
struct FileMade {
  uid_t owner;
  gid_t group;
  mode_t mode;
  ListEntries list = {};
  int mask = kReadWrite;
};

enum class Link { kNone, kToTheHistory, kToAnotherFile };

struct RuleCase {
  const char* name;
  FileMade history;
  FileMade companion;
  bool own;
  Link link = Link::kNone;
};

void PrintTo(const RuleCase& row, std::ostream* out) { *out << row.name; }

void Give(const std::string& path, const FileMade& made) {
  ASSERT_EQ(chown(path.c_str(), made.owner, made.group), 0) << path;
  ASSERT_EQ(chmod(path.c_str(), made.mode), 0) << path;
  if (!made.list.empty()) {
    ASSERT_TRUE(storage_test::SetAccessList(path, made.list, made.mask)) << "no access lists here";
  }
}

class CompanionRuleTest : public testing::TestWithParam<RuleCase> {};

TEST_P(CompanionRuleTest, OwnOnlyWhenAllItsWritersMayWriteTheHistory) {
  if (geteuid() != kRoot) GTEST_SKIP() << "only root may give files to others";
  const RuleCase& row = GetParam();
  storage_test::ScratchFolder folder;
  const std::string history = folder / "history.sqlite";
  const std::string log = history + "-wal";
  storage_test::WriteFile(history, "the history");
  Give(history, row.history);
  if (row.link == Link::kToTheHistory) {
    ASSERT_EQ(link(history.c_str(), log.c_str()), 0);
  } else {
    const std::string made = row.link == Link::kToAnotherFile ? folder / "AS.txt" : log;
    storage_test::WriteFile(made, "a log");
    Give(made, row.companion);
    if (made != log) {
      ASSERT_EQ(link(made.c_str(), log.c_str()), 0);
    }
  }
  struct stat status {};
  ASSERT_EQ(lstat(history.c_str(), &status), 0);
  const std::vector<const char*> foreign =
      history::ForeignCompanions(history, history::WritersAt(status, history));
  EXPECT_EQ(foreign.empty(), row.own);
}

INSTANTIATE_TEST_SUITE_P(
    Table, CompanionRuleTest,
    testing::Values(
        // Two accounts sharing a history through its group: each one's log is the history's own.
        RuleCase{"LogOfAGroupMemberTheHistorysGroupMayWrite",
                 {kRoot, kNogroup, 0660},
                 {kNobody, kNogroup, 0660},
                 true},
        RuleCase{"LogOfTheOwnerInTheHistorysGroup",
                 {kNobody, kNogroup, 0660},
                 {kNobody, kNogroup, 0660},
                 true},
        RuleCase{"LogOfOneTheHistorysListLetsWrite",
                 {kRoot, kRoot, 0600, {{kNobody, kReadWrite}}},
                 {kNobody, kNogroup, 0600},
                 true},
        // Its owner may not write the history.
        RuleCase{"LogOfAGroupMemberTheHistorysGroupMayOnlyRead",
                 {kRoot, kNogroup, 0640},
                 {kNobody, kNogroup, 0600},
                 false},
        RuleCase{"LogOfOneNotInTheHistorysGroup", {kRoot, kUsers, 0660}, {kNobody, kUsers, 0660}, false},
        RuleCase{"LogOfOneTheListNamesUnderAMaskThatDeniesWrite",
                 {kRoot, kRoot, 0600, {{kNobody, kReadWrite}}, kRead},
                 {kNobody, kNogroup, 0600},
                 false},
        // Someone may write it who may not write the history.
        RuleCase{"OwnersLogItsGroupMayWriteBesideAHistoryOnlyItsOwnerMay",
                 {kRoot, kRoot, 0644},
                 {kRoot, kUsers, 0660},
                 false},
        RuleCase{"OwnersLogItsListLetsAnotherWrite",
                 {kRoot, kRoot, 0644},
                 {kRoot, kRoot, 0644, {{kNobody, kReadWrite}}},
                 false},
        RuleCase{"OwnersLogAnotherGroupMayWrite", {kRoot, kUsers, 0660}, {kRoot, kNogroup, 0660}, false},
        RuleCase{"OwnersLogItsListLetsOnlyRead",
                 {kRoot, kRoot, 0644},
                 {kRoot, kRoot, 0644, {{kNobody, kRead}}},
                 true},
        // Another file's name too: SQLite would write the log into it.
        RuleCase{"LogThatIsTheHistoryItself", {kRoot, kRoot, 0600}, {}, false, Link::kToTheHistory},
        RuleCase{"LogThatIsTheScoreFile",
                 {kRoot, kRoot, 0600},
                 {kRoot, kRoot, 0600},
                 false,
                 Link::kToAnotherFile}),
    [](const testing::TestParamInfo<RuleCase>& info) { return info.param.name; });

}  // namespace
