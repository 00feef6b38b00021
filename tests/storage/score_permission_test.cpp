// Score files whose file or folder modes forbid writing or reading, as seen by
// an unprivileged user in a folder of its own (the current directory).
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>

#include "storage/IoError.h"
#include "storage/ScoreFile.h"
#include "tests/support/IoErrorExpectation.h"
#include "tests/support/ScoreFileSaving.h"
#include "tests/support/ScratchFolder.h"

namespace storage_test {
namespace {

using storage::ScoreFile;

class ScorePermissionTest : public testing::Test {
 protected:
  void SetUp() override {
    // Root passes every file mode, so these tests would prove nothing.
    ASSERT_NE(geteuid(), 0u) << "run through run_unprivileged.sh";
  }

  // Saves 99 over the score 17 and expects "File access denied" with the old
  // score and no other file left.
  void ExpectSaveDeniedAndScoreKept() {
    ExpectIoError([&] { SaveScoreFile(path_, 99); }, 5, "File access denied");
    EXPECT_EQ(ReadFile(path_), "17");
    EXPECT_EQ(folder_.Entries(), std::set<std::string>{"AS.txt"});
  }

  ScratchFolder folder_{std::filesystem::current_path()};
  std::string path_ = folder_ / "AS.txt";
};

TEST_F(ScorePermissionTest, ReadOnlyFileIsAccessDeniedAndKept) {
  WriteFile(path_, "17");
  ASSERT_EQ(chmod(path_.c_str(), 0444), 0);
  ExpectSaveDeniedAndScoreKept();
}

TEST_F(ScorePermissionTest, ReadOnlyFileInReadOnlyFolderIsAccessDeniedAndKept) {
  WriteFile(path_, "17");
  ASSERT_EQ(chmod(path_.c_str(), 0444), 0);
  ASSERT_EQ(chmod(folder_.Path().c_str(), 0555), 0);
  ExpectSaveDeniedAndScoreKept();
}

// The folder takes no new file (0555), or cannot be read and so neither flushed nor locked (0311,
// 0111): the file itself is rewritten, and longer and shorter scores alike leave exactly their digits.
TEST_F(ScorePermissionTest, WritableFileInAFolderThatRefusesAReplacementIsRewrittenInPlace) {
  for (const mode_t folder_mode : {0555, 0311, 0111}) {
    SCOPED_TRACE(folder_mode);
    WriteFile(path_, "17");
    ASSERT_EQ(chmod(path_.c_str(), 0620), 0);
    ASSERT_EQ(chmod(folder_.Path().c_str(), folder_mode), 0);
    for (const auto& [score, bytes] : {std::pair{12345, "12345"}, std::pair{8, "8"}}) {
      SaveScoreFile(path_, score);
      EXPECT_EQ(ReadFile(path_), bytes);
    }
    EXPECT_EQ(PermissionBits(path_), 0620u);
    ASSERT_EQ(chmod(folder_.Path().c_str(), 0700), 0);
    EXPECT_EQ(folder_.Entries(), std::set<std::string>{"AS.txt"});
  }
}

TEST_F(ScorePermissionTest, NewFileInReadOnlyFolderIsAccessDenied) {
  ASSERT_EQ(chmod(folder_.Path().c_str(), 0555), 0);
  ExpectIoError([&] { SaveScoreFile(folder_ / "ES.txt", 1); }, 5);
  EXPECT_TRUE(folder_.Entries().empty());
}

// A file that cannot be opened is no failure: the pupil starts at 0. What it
// holds is unknown, so the exit leaves it as it is and says that it did not
// save, whether or not the file could be written.
TEST_F(ScorePermissionTest, UnreadableFileLoadsAsZeroAndIsKept) {
  for (const mode_t mode : {0000, 0200}) {
    SCOPED_TRACE(mode);
    WriteFile(path_, "17");
    ASSERT_EQ(chmod(path_.c_str(), mode), 0);
    ScoreFile file(path_);
    EXPECT_EQ(file.Load(), 0);
    EXPECT_FALSE(file.WasRead());
    ExpectIoError([&] { file.Save(99); }, 5, "File access denied");
    ASSERT_EQ(chmod(path_.c_str(), 0600), 0);
    EXPECT_EQ(ReadFile(path_), "17");
  }
}

}  // namespace
}  // namespace storage_test
