// Score files whose file or folder modes forbid writing or reading, as seen by
// an unprivileged user in a folder of its own (the current directory).
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "storage/IoError.h"
#include "storage/ScoreFile.h"

namespace {

namespace fs = std::filesystem;

class ScorePermissionTest : public testing::Test {
 protected:
  void SetUp() override {
    // Root passes every file mode, so these tests would prove nothing.
    ASSERT_NE(geteuid(), 0u) << "run through run_unprivileged.sh";
    char pattern[] = "permissions-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    folder_ = fs::absolute(pattern);
  }

  void TearDown() override {
    chmod(folder_.c_str(), 0700);
    fs::remove_all(folder_);
  }

  static void WriteFile(const fs::path& path, const std::string& content) {
    std::ofstream(path, std::ios::binary) << content;
  }

  static std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  std::set<std::string> FolderEntries() const {
    std::set<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder_)) {
      names.insert(entry.path().filename().string());
    }
    return names;
  }

  // Saves 99 over the score 17 and expects "File access denied" with the old
  // score and no other file left.
  void ExpectSaveDeniedAndScoreKept() {
    const std::string path = (folder_ / "AS.txt").string();
    try {
      SaveScoreFile(path, 99);
      ADD_FAILURE() << "no error";
    } catch (const IoError& error) {
      EXPECT_EQ(error.code(), 5);
      EXPECT_STREQ(error.what(), "File access denied");
    }
    EXPECT_EQ(ReadFile(path), "17");
    EXPECT_EQ(FolderEntries(), std::set<std::string>{"AS.txt"});
  }

  fs::path folder_;
};

TEST_F(ScorePermissionTest, ReadOnlyFileIsAccessDeniedAndKept) {
  WriteFile(folder_ / "AS.txt", "17");
  ASSERT_EQ(chmod((folder_ / "AS.txt").c_str(), 0444), 0);
  ExpectSaveDeniedAndScoreKept();
}

TEST_F(ScorePermissionTest, ReadOnlyFolderIsAccessDeniedAndFileKept) {
  WriteFile(folder_ / "AS.txt", "17");
  ASSERT_EQ(chmod(folder_.c_str(), 0555), 0);
  ExpectSaveDeniedAndScoreKept();
}

TEST_F(ScorePermissionTest, NewFileInReadOnlyFolderIsAccessDenied) {
  ASSERT_EQ(chmod(folder_.c_str(), 0555), 0);
  try {
    SaveScoreFile((folder_ / "ES.txt").string(), 1);
    ADD_FAILURE() << "no error";
  } catch (const IoError& error) {
    EXPECT_EQ(error.code(), 5);
  }
  EXPECT_TRUE(FolderEntries().empty());
}

// A file that cannot be opened is no failure: the pupil starts at 0.
TEST_F(ScorePermissionTest, UnreadableFileLoadsAsZero) {
  WriteFile(folder_ / "AS.txt", "17");
  ASSERT_EQ(chmod((folder_ / "AS.txt").c_str(), 0), 0);
  EXPECT_EQ(LoadScoreFile((folder_ / "AS.txt").string()), 0);
}

}  // namespace
