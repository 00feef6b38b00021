// Loading and saving score files in a scratch folder.
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "storage/IoError.h"
#include "storage/ScoreFile.h"

namespace {

namespace fs = std::filesystem;

class ScoreFileTest : public testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "score-file-XXXXXX");
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
    path_ = (folder_ / "AS.txt").string();
  }

  void TearDown() override { fs::remove_all(folder_); }

  void WriteFile(const fs::path& path, const std::string& content) {
    std::ofstream(path, std::ios::binary) << content;
  }

  std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  std::set<std::string> FolderEntries() {
    std::set<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder_)) {
      names.insert(entry.path().filename().string());
    }
    return names;
  }

  mode_t PermissionBits(const std::string& path) {
    struct stat status;
    EXPECT_EQ(stat(path.c_str(), &status), 0);
    return status.st_mode & 0777;
  }

  fs::path folder_;
  std::string path_;
};

TEST_F(ScoreFileTest, LoadOfAMissingFileGivesZero) {
  EXPECT_EQ(LoadScoreFile(path_), 0);
}

TEST_F(ScoreFileTest, LoadReadsTheFirstWordOnly) {
  WriteFile(path_, "\r\n  -17 points\nsecond line");
  EXPECT_EQ(LoadScoreFile(path_), -17);
}

// Blanks and a line longer than one read of the file.
TEST_F(ScoreFileTest, LoadReadsAcrossBufferBoundaries) {
  WriteFile(path_, std::string(10000, ' ') + "9" + std::string(10000, '\t') +
                       "\nrest");
  EXPECT_EQ(LoadScoreFile(path_), 9);
}

TEST_F(ScoreFileTest, LoadOfAnInvalidNumberThrows106) {
  WriteFile(path_, "12a");
  try {
    LoadScoreFile(path_);
    FAIL() << "no error";
  } catch (const IoError& error) {
    EXPECT_EQ(error.code(), 106);
  }
}

TEST_F(ScoreFileTest, SaveWritesExactlyTheDecimalForm) {
  struct Case {
    int32_t score;
    std::string bytes;
  };
  // The long old content shows that a save never leaves a tail behind.
  WriteFile(path_, "1234567890123\nold");
  for (const Case& save_case :
       {Case{0, "0"}, Case{42, "42"}, Case{-2147483648, "-2147483648"},
        Case{2147483647, "2147483647"}}) {
    SaveScoreFile(path_, save_case.score);
    EXPECT_EQ(ReadFile(path_), save_case.bytes);
    EXPECT_EQ(LoadScoreFile(path_), save_case.score);
  }
  EXPECT_EQ(FolderEntries(), std::set<std::string>{"AS.txt"});
}

TEST_F(ScoreFileTest, SaveCreatesAFileWithTheUsualMode) {
  const mode_t old_umask = umask(022);
  SaveScoreFile(path_, 5);
  umask(old_umask);
  EXPECT_EQ(ReadFile(path_), "5");
  EXPECT_EQ(PermissionBits(path_), 0644u);
}

TEST_F(ScoreFileTest, SaveKeepsThePermissionBitsOfTheOldFile) {
  WriteFile(path_, "1");
  ASSERT_EQ(chmod(path_.c_str(), 0620), 0);
  SaveScoreFile(path_, 2);
  EXPECT_EQ(PermissionBits(path_), 0620u);
}

TEST_F(ScoreFileTest, SaveIntoAMissingFolderThrowsInvalidFilename) {
  const std::string path = (folder_ / "missing" / "AS.txt").string();
  try {
    SaveScoreFile(path, 1);
    FAIL() << "no error";
  } catch (const IoError& error) {
    EXPECT_EQ(error.code(), 3);
    EXPECT_STREQ(error.what(), "Invalid filename");
  }
  EXPECT_TRUE(FolderEntries().empty());
}

// A write that fails (here: the file size limit) keeps the old score whole
// and leaves no temporary file.
TEST_F(ScoreFileTest, FailedWriteKeepsTheOldScore) {
  WriteFile(path_, "1234");
  rlimit old_limit;
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old_limit), 0);
  rlimit no_bytes = old_limit;
  no_bytes.rlim_cur = 0;
  const sighandler_t old_handler = signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &no_bytes), 0);
  int code = 0;
  try {
    SaveScoreFile(path_, 99);
  } catch (const IoError& error) {
    code = error.code();
  }
  setrlimit(RLIMIT_FSIZE, &old_limit);
  signal(SIGXFSZ, old_handler);
  EXPECT_EQ(code, EFBIG);
  EXPECT_EQ(ReadFile(path_), "1234");
  EXPECT_EQ(FolderEntries(), std::set<std::string>{"AS.txt"});
}

// A save that was killed leaves ".<name>.tmp-" and six letters or digits; the
// next save of the same file removes them and nothing else.
TEST_F(ScoreFileTest, SaveRemovesTempFilesLeftByKilledSaves) {
  for (const char* name :
       {".AS.txt.tmp-abc123", ".AS.txt.tmp-ZZZZZZ", ".ES.txt.tmp-abc123",
        "AS.txt.tmp-abc123", ".AS.txt.tmp-abc12", "AS.txt.bak"}) {
    WriteFile(folder_ / name, "3");
  }
  SaveScoreFile(path_, 4);
  EXPECT_EQ(FolderEntries(),
            (std::set<std::string>{"AS.txt", ".ES.txt.tmp-abc123",
                                   "AS.txt.tmp-abc123", ".AS.txt.tmp-abc12",
                                   "AS.txt.bak"}));
}

}  // namespace
