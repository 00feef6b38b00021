// Saving through symbolic links, keeping owners, and refusing what is no regular file.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>

#include "storage/IoError.h"
#include "storage/ScoreFile.h"
#include "tests/support/IoErrorExpectation.h"
#include "tests/support/ScratchFolder.h"

namespace storage_test {
namespace {

namespace fs = std::filesystem;
using storage::SaveScoreFile;

class ReplaceFileTest : public testing::Test {
 protected:
  ScratchFolder folder_;
  std::string path_ = folder_ / "AS.txt";
};

// The link in the working folder, the score in a folder of its own, reached by a relative path.
TEST_F(ReplaceFileTest, ALinkKeepsPointingAndItsTargetGetsTheScore) {
  fs::create_directory(folder_.Path() / "scores");
  WriteFile(folder_.Path() / "scores/girl.txt", "41");
  fs::create_symlink("scores/girl.txt", path_);

  SaveScoreFile(path_, 42);

  ASSERT_TRUE(fs::is_symlink(path_));
  EXPECT_EQ(fs::read_symlink(path_), "scores/girl.txt");
  EXPECT_EQ(ReadFile(folder_.Path() / "scores/girl.txt"), "42");
  EXPECT_EQ(folder_.Entries(), (std::set<std::string>{"AS.txt", "scores"}));
}

TEST_F(ReplaceFileTest, AChainOfLinksLeadsToTheLastOne) {
  WriteFile(folder_.Path() / "girl.txt", "41");
  fs::create_symlink(folder_.Path() / "girl.txt", folder_.Path() / "middle");
  fs::create_symlink("middle", path_);

  SaveScoreFile(path_, 42);

  EXPECT_TRUE(fs::is_symlink(path_));
  EXPECT_TRUE(fs::is_symlink(folder_.Path() / "middle"));
  EXPECT_EQ(ReadFile(folder_.Path() / "girl.txt"), "42");
}

TEST_F(ReplaceFileTest, ALinkToNothingGetsItsTargetMade) {
  fs::create_symlink("girl.txt", path_);
  SaveScoreFile(path_, 7);
  EXPECT_TRUE(fs::is_symlink(path_));
  EXPECT_EQ(ReadFile(folder_.Path() / "girl.txt"), "7");
}

TEST_F(ReplaceFileTest, AnEndlessChainOfLinksFails) {
  fs::create_symlink("AS.txt", path_);
  ExpectIoError([&] { SaveScoreFile(path_, 7); }, ELOOP);
  EXPECT_TRUE(fs::is_symlink(path_));
}

// A pipe or a device is nothing a save may put a file of its own in place of, nor copy a mode from;
// the same through a link.
TEST_F(ReplaceFileTest, NoRegularFileIsRefusedAndLeftAsItIs) {
  const std::string pipe = folder_ / "pipe";
  ASSERT_EQ(mkfifo(pipe.c_str(), 0606), 0);
  fs::create_symlink("pipe", path_);
  for (const std::string& path : {pipe, path_}) {
    ExpectIoError([&] { SaveScoreFile(path, 7); }, storage::kIoAccessDenied, "File access denied");
  }
  EXPECT_TRUE(fs::is_fifo(pipe));
  EXPECT_EQ(folder_.Entries(), (std::set<std::string>{"AS.txt", "pipe"}));
}

TEST_F(ReplaceFileTest, TheReplacementKeepsTheOwnerAndGroup) {
  if (geteuid() != 0) GTEST_SKIP() << "only root may give a file to another user";
  constexpr uid_t kOtherUser = 65534;
  constexpr gid_t kOtherGroup = 65534;
  WriteFile(path_, "41");
  ASSERT_EQ(chown(path_.c_str(), kOtherUser, kOtherGroup), 0);

  SaveScoreFile(path_, 42);

  struct stat status;
  ASSERT_EQ(stat(path_.c_str(), &status), 0);
  EXPECT_EQ(status.st_uid, kOtherUser);
  EXPECT_EQ(status.st_gid, kOtherGroup);
  EXPECT_EQ(ReadFile(path_), "42");
}

// A sticky folder open to all, as /tmp: a link there is followed only when it belongs to us or to the
// folder's owner, and never to a file that does not exist yet.
struct StickyLinkCase {
  const char* name;
  uid_t link_owner;
  uid_t folder_owner;
  bool target_exists;
  bool followed;
};

void PrintTo(const StickyLinkCase& link_case, std::ostream* out) { *out << link_case.name; }

class StickyFolderLinkTest : public testing::TestWithParam<StickyLinkCase> {
 protected:
  ScratchFolder folder_;
};

constexpr uid_t kRootUid = 0;
constexpr uid_t kNobodyUid = 65534;

TEST_P(StickyFolderLinkTest, FollowsOnlyLinksOfTheUserOrTheFolderOwner) {
  if (geteuid() != kRootUid) GTEST_SKIP() << "only root may give links to other users";
  const StickyLinkCase& link_case = GetParam();
  const std::string shared = folder_ / "shared";
  const std::string elsewhere = folder_ / "important.conf";
  fs::create_directory(shared);
  ASSERT_EQ(chown(shared.c_str(), link_case.folder_owner, link_case.folder_owner), 0);
  ASSERT_EQ(chmod(shared.c_str(), 01777), 0);
  if (link_case.target_exists) WriteFile(elsewhere, "settings\n");
  const std::string link = shared + "/AS.txt";
  fs::create_symlink(elsewhere, link);
  ASSERT_EQ(lchown(link.c_str(), link_case.link_owner, link_case.link_owner), 0);

  if (link_case.followed) {
    SaveScoreFile(link, 1);
    EXPECT_EQ(ReadFile(elsewhere), "1");
  } else {
    ExpectIoError([&] { SaveScoreFile(link, 1); }, storage::kIoAccessDenied);
    EXPECT_EQ(fs::exists(elsewhere) ? ReadFile(elsewhere) : "(none)",
              link_case.target_exists ? "settings\n" : "(none)");
  }
  EXPECT_TRUE(fs::is_symlink(link));
}

INSTANTIATE_TEST_SUITE_P(
    Owners, StickyFolderLinkTest,
    testing::Values(StickyLinkCase{"OurOwn", kRootUid, kNobodyUid, true, true},
                    StickyLinkCase{"TheFolderOwners", kNobodyUid, kNobodyUid, true, true},
                    StickyLinkCase{"AnotherUsers", kNobodyUid, kRootUid, true, false},
                    StickyLinkCase{"AnotherUsersToNothing", kNobodyUid, kRootUid, false, false},
                    StickyLinkCase{"OurOwnToNothing", kRootUid, kRootUid, false, false}),
    [](const testing::TestParamInfo<StickyLinkCase>& info) { return info.param.name; });

}  // namespace
}  // namespace storage_test
