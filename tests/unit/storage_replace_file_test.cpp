// Saving through symbolic links, keeping owners, and refusing what is no regular file.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "storage/IoError.h"
#include "tests/support/IoErrorExpectation.h"
#include "tests/support/ScoreFileSaving.h"
#include "tests/support/ScratchFolder.h"

namespace storage_test {
namespace {

namespace fs = std::filesystem;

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

// POSIX ACLs as the kernel stores them in extended attributes: a version, then entries sorted by tag.
std::string AclBytes(std::vector<std::pair<uint16_t, uint32_t>> named_users) {
  constexpr uint16_t kUserObj = 0x01, kUser = 0x02, kGroupObj = 0x04, kMask = 0x10, kOther = 0x20;
  constexpr uint32_t kNoId = 0xFFFFFFFF;
  std::string bytes;
  const auto put = [&bytes](const void* data, size_t size) {
    bytes.append(static_cast<const char*>(data), size);
  };
  const auto entry = [&put](uint16_t tag, uint16_t permissions, uint32_t id) {
    put(&tag, sizeof(tag));
    put(&permissions, sizeof(permissions));
    put(&id, sizeof(id));
  };
  const uint32_t version = 2;
  put(&version, sizeof(version));
  entry(kUserObj, 6, kNoId);
  for (const auto& [permissions, user] : named_users) entry(kUser, permissions, user);
  entry(kGroupObj, 4, kNoId);
  entry(kMask, 6, kNoId);
  entry(kOther, 4, kNoId);
  return bytes;
}

constexpr const char* kAccessAcl = "system.posix_acl_access";
constexpr const char* kDefaultAcl = "system.posix_acl_default";
constexpr uint32_t kAclUser = 4343;

// The file's access ACL, empty when it has none.
std::string AccessAclOf(const std::string& path) {
  std::string value(256, '\0');
  const ssize_t size = getxattr(path.c_str(), kAccessAcl, value.data(), value.size());
  if (size < 0) return {};
  value.resize(static_cast<size_t>(size));
  return value;
}

// The replacement carries the old file's access exactly: a folder's default ACL, which a new file
// would take on, must neither add entries to a file that had none nor change those it had.
struct AclCase {
  const char* name;
  std::string old_acl;  // empty: none
};

void PrintTo(const AclCase& acl_case, std::ostream* out) { *out << acl_case.name; }

class ReplacementAclTest : public testing::TestWithParam<AclCase> {
 protected:
  ScratchFolder folder_;
  std::string path_ = folder_ / "AS.txt";
};

TEST_P(ReplacementAclTest, TheFolderDefaultAclAddsNothing) {
  const std::string& old_acl = GetParam().old_acl;
  const std::string folder_default = AclBytes({{6, kAclUser}});
  if (setxattr(folder_.Path().c_str(), kDefaultAcl, folder_default.data(), folder_default.size(), 0) !=
      0) {
    GTEST_SKIP() << "no ACLs on this file system: errno " << errno;
  }
  WriteFile(path_, "41");
  // The file took the folder's default when it was made; it is given the access of the case.
  ASSERT_EQ(removexattr(path_.c_str(), kAccessAcl), 0);
  ASSERT_EQ(chmod(path_.c_str(), 0640), 0);
  if (!old_acl.empty()) {
    ASSERT_EQ(setxattr(path_.c_str(), kAccessAcl, old_acl.data(), old_acl.size(), 0), 0);
  }
  const std::string before = AccessAclOf(path_);
  const mode_t mode_before = PermissionBits(path_);

  SaveScoreFile(path_, 42);

  EXPECT_EQ(ReadFile(path_), "42");
  EXPECT_EQ(AccessAclOf(path_), before);
  EXPECT_EQ(PermissionBits(path_), mode_before);
  EXPECT_EQ(folder_.Entries(), std::set<std::string>{"AS.txt"});
}

INSTANTIATE_TEST_SUITE_P(
    OldAccess, ReplacementAclTest,
    testing::Values(
        // Measured: a file without an ACL gained user:4343:rw- from the folder's default.
        AclCase{"NoAcl", ""}, AclCase{"ReadOnlyForAnotherUser", AclBytes({{4, kAclUser}})},
        AclCase{"ForTwoOtherUsers", AclBytes({{4, kAclUser}, {6, kAclUser + 1}})}),
    [](const testing::TestParamInfo<AclCase>& info) { return info.param.name; });

}  // namespace
}  // namespace storage_test
