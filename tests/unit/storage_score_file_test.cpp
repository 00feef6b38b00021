// Loading and saving score files in a scratch folder.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <set>
#include <string>

#include "storage/ScoreFile.h"
#include "storage/ScoreFileReader.h"
#include "storage/ScoreNumber.h"
#include "storage/TempFileName.h"
#include "tests/support/IoErrorExpectation.h"
#include "tests/support/ScoreFileSaving.h"
#include "tests/support/ScratchFolder.h"

namespace storage_test {
namespace {

using storage::ReadScoreFile;
using storage::ScoreFile;

class ScoreFileTest : public testing::Test {
 protected:
  int32_t LoadedScore() { return ReadScoreFile(path_).score; }

  ScratchFolder folder_;
  std::string path_ = folder_ / "AS.txt";
};

TEST_F(ScoreFileTest, LoadOfAMissingFileGivesZero) { EXPECT_EQ(LoadedScore(), 0); }

TEST_F(ScoreFileTest, LoadReadsTheFirstWordOnly) {
  WriteFile(path_, "\r\n  -17 points\nsecond line");
  EXPECT_EQ(LoadedScore(), -17);
}

// Blanks and a line longer than one read of the file.
TEST_F(ScoreFileTest, LoadReadsAcrossBufferBoundaries) {
  WriteFile(path_, std::string(10000, ' ') + "9" + std::string(10000, '\t') + "\nrest");
  EXPECT_EQ(LoadedScore(), 9);
}

TEST_F(ScoreFileTest, LoadOfAnInvalidNumberThrows106) {
  WriteFile(path_, "12a");
  ExpectIoError([&] { ReadScoreFile(path_); }, 106);
}

TEST_F(ScoreFileTest, SaveWritesExactlyTheDecimalForm) {
  struct Case {
    int32_t score;
    std::string bytes;
  };
  // The long old content shows that a save never leaves a tail behind.
  WriteFile(path_, "1234567890123\nold");
  for (const Case& save_case : {Case{0, "0"}, Case{42, "42"}, Case{-2147483648, "-2147483648"},
                                Case{2147483647, "2147483647"}}) {
    SaveScoreFile(path_, save_case.score);
    EXPECT_EQ(ReadFile(path_), save_case.bytes);
    EXPECT_EQ(LoadedScore(), save_case.score);
  }
  EXPECT_EQ(folder_.Entries(), std::set<std::string>{"AS.txt"});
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
  ExpectIoError([&] { SaveScoreFile(folder_ / "missing/AS.txt", 1); }, 3, "Invalid filename");
  EXPECT_TRUE(folder_.Entries().empty());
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
  ExpectIoError([&] { SaveScoreFile(path_, 99); }, EFBIG);
  setrlimit(RLIMIT_FSIZE, &old_limit);
  signal(SIGXFSZ, old_handler);
  EXPECT_EQ(ReadFile(path_), "1234");
  EXPECT_EQ(folder_.Entries(), std::set<std::string>{"AS.txt"});
}

// A save that was killed leaves ".<name>.tmp-" and six letters or digits; the
// next save of the same file removes them and nothing else.
TEST_F(ScoreFileTest, SaveRemovesTempFilesLeftByKilledSaves) {
  for (const char* name : {".AS.txt.tmp-abc123", ".AS.txt.tmp-ZZZZZZ", ".ES.txt.tmp-abc123",
                           "AS.txt.tmp-abc123", ".AS.txt.tmp-abc12", "AS.txt.bak"}) {
    WriteFile(folder_ / name, "3");
  }
  SaveScoreFile(path_, 4);
  EXPECT_EQ(folder_.Entries(),
            (std::set<std::string>{"AS.txt", ".ES.txt.tmp-abc123", "AS.txt.tmp-abc123",
                                   ".AS.txt.tmp-abc12", "AS.txt.bak"}));
}

// A temporary name fits in a folder entry whenever the file's own name does: a long name is carried
// shortened, at a whole UTF-8 character, and still known as the file's.
TEST(TempFileNameTest, FitsWheneverTheNameFitsAndIsKnownAsTheFiles) {
  std::string cyrillic = "q";  // then two bytes a letter: a cut may fall inside one
  while (cyrillic.size() < NAME_MAX) cyrillic += "ё";
  for (const std::string& name : {std::string("AS.txt"), std::string(243, 'p'), std::string(244, 'p'),
                                  std::string(NAME_MAX, 'p'), cyrillic}) {
    SCOPED_TRACE(name.size());
    const std::string path = "dir/" + name;
    std::string temp = std::filesystem::path(storage::TempFileTemplate(path)).filename();
    temp.replace(temp.size() - 6, 6, "q3ZfK0");
    EXPECT_LE(temp.size(), size_t{NAME_MAX});
    EXPECT_TRUE(storage::IsTempFileNameFor(temp, path));
    // The name carried ends with a whole character: no UTF-8 lead byte is left without its follower.
    const char last = temp[temp.size() - std::string_view(".tmp-q3ZfK0").size() - 1];
    EXPECT_LT(static_cast<unsigned char>(last), 0xC0);
  }
  for (const char* other : {"AS.txt.tmp-abc123", ".AS.txt.tmp-abc12", "..tmp-abc123",
                            ".AS.txt.tmp-abc12!", ".AS.txt.bak", ".ES.txt.tmp-abc123"}) {
    EXPECT_FALSE(storage::IsTempFileNameFor(other, "dir/AS.txt")) << other;
  }
}

// What stands at the file's place when the pupil is chosen, and what the exit's save leaves there.
struct GuardCase {
  const char* name;
  std::function<void(const std::string& path)> place;
  int32_t loaded;          // the score the choice gives
  bool load_throws;        // the choice ends with the error box
  std::string after_save;  // the file's bytes after saving 99
};

void PrintTo(const GuardCase& guard_case, std::ostream* out) { *out << guard_case.name; }

class ScoreFileGuardTest : public ScoreFileTest, public testing::WithParamInterface<GuardCase> {};

TEST_P(ScoreFileGuardTest, SavesOnlyOverWhatItRead) {
  const GuardCase& guard_case = GetParam();
  guard_case.place(path_);
  ScoreFile file(path_);
  if (guard_case.load_throws) {
    EXPECT_THROW(file.Load(), storage::IoError);
  } else {
    EXPECT_EQ(file.Load(), guard_case.loaded);
  }
  file.Save(99);
  EXPECT_EQ(ReadFile(path_), guard_case.after_save);
}

// Long files: only the first word counts, however far it stands and whatever follows on its line.
const std::string kBlanksPastTheWordLimit(storage::kScoreWordLimit + 1, ' ');
const std::string k41And70KiBOfBlanks = "41" + std::string(70 * 1024, ' ');
const std::string k12And64KiBOnItsLine = "12 " + std::string(64 * 1024, 'x') + "\n";
const std::string kSevenAfter100KiBOfZeros = std::string(100 * 1024, '0') + "7";

INSTANTIATE_TEST_SUITE_P(
    WhatStandsThere, ScoreFileGuardTest,
    testing::Values(
        GuardCase{"NoFile", [](const std::string&) {}, 0, false, "99"},
        GuardCase{"Score", [](const std::string& p) { WriteFile(p, "41"); }, 41, false, "99"},
        GuardCase{"Blank", [](const std::string& p) { WriteFile(p, " \n"); }, 0, false, "99"},
        GuardCase{"InvalidNumber", [](const std::string& p) { WriteFile(p, "41abc"); }, 0, true,
                  "41abc"},
        GuardCase{"ByteOrderMark",
                  [](const std::string& p) {
                    WriteFile(p,
                              "\xEF\xBB\xBF"
                              "41");
                  },
                  0, true,
                  "\xEF\xBB\xBF"
                  "41"},
        GuardCase{"BlanksPastTheWordLimit",
                  [](const std::string& p) { WriteFile(p, kBlanksPastTheWordLimit + "41"); }, 41, false,
                  "99"},
        // Each of these once read as 0, and the exit then saved nothing without a word.
        GuardCase{"LongBlanksAfterTheNumber",
                  [](const std::string& p) { WriteFile(p, k41And70KiBOfBlanks); }, 41, false, "99"},
        GuardCase{"LongLineAfterTheNumber",
                  [](const std::string& p) { WriteFile(p, k12And64KiBOnItsLine); }, 12, false, "99"},
        GuardCase{"WordPastItsLimit",
                  [](const std::string& p) { WriteFile(p, kSevenAfter100KiBOfZeros); }, 0, true,
                  kSevenAfter100KiBOfZeros}),
    [](const testing::TestParamInfo<GuardCase>& info) { return info.param.name; });

// What could not be opened is kept, and the exit says so rather than pretending to save.
TEST_F(ScoreFileTest, AFolderInPlaceIsNeitherReadNorReplaced) {
  ASSERT_TRUE(std::filesystem::create_directory(path_));
  ScoreFile file(path_);
  EXPECT_EQ(file.Load(), 0);
  EXPECT_FALSE(file.WasRead());
  ExpectIoError([&] { file.Save(99); }, storage::kIoAccessDenied, "File access denied");
  EXPECT_TRUE(std::filesystem::is_directory(path_));
}

// Two copies of the program with the same pupil: each adds its own points to what the file holds at
// its save, not to what it held when the copy read it.
struct MeanwhileCase {
  const char* name;
  std::function<void(const std::string& path)> meanwhile;  // between this run's load (5) and save (6)
  std::string after_save;                                  // "": the save fails and keeps the file
  std::string after_second_save;                           // of 8, by the same run
};

void PrintTo(const MeanwhileCase& meanwhile_case, std::ostream* out) { *out << meanwhile_case.name; }

class ScoreFileMeanwhileTest : public ScoreFileTest,
                               public testing::WithParamInterface<MeanwhileCase> {};

TEST_P(ScoreFileMeanwhileTest, AddsThisRunsPointsToWhatTheFileHoldsNow) {
  const MeanwhileCase& meanwhile_case = GetParam();
  WriteFile(path_, "5");
  ScoreFile file(path_);
  ASSERT_EQ(file.Load(), 5);
  meanwhile_case.meanwhile(path_);
  const std::string before_save = ReadFile(path_);

  if (meanwhile_case.after_save.empty()) {
    EXPECT_THROW(file.Save(6), storage::IoError);
    EXPECT_EQ(ReadFile(path_), before_save);
    return;
  }
  file.Save(6);
  EXPECT_EQ(ReadFile(path_), meanwhile_case.after_save);
  // A second save of the same run adds only what was earned since its first.
  file.Save(8);
  EXPECT_EQ(ReadFile(path_), meanwhile_case.after_second_save);
}

INSTANTIATE_TEST_SUITE_P(
    WhatChangedMeanwhile, ScoreFileMeanwhileTest,
    testing::Values(
        MeanwhileCase{"Nothing", [](const std::string&) {}, "6", "8"},
        // Measured: both copies saved 6, and one point was lost.
        MeanwhileCase{"AnotherCopySavedItsPoint",
                      [](const std::string& p) {
                        ScoreFile other(p);
                        other.Load();
                        other.Save(6);
                      },
                      "7", "9"},
        MeanwhileCase{"EditedByHand", [](const std::string& p) { WriteFile(p, "41\n"); }, "42", "44"},
        MeanwhileCase{"Removed", [](const std::string& p) { std::filesystem::remove(p); }, "1", "3"},
        MeanwhileCase{"NoLongerANumber", [](const std::string& p) { WriteFile(p, "junk"); }, "", ""},
        MeanwhileCase{"NearTheTop", [](const std::string& p) { WriteFile(p, "2147483647"); },
                      "2147483647", "2147483647"}),
    [](const testing::TestParamInfo<MeanwhileCase>& info) { return info.param.name; });

// Another copy's save holds the folder's lock: this one keeps calling its waiting work (the window's
// answers to its system) and then gives up with a message that says why, the old score kept.
// Measured: the window answered nothing for 10 s, then showed "I/O error 11.".
TEST_F(ScoreFileTest, ASaveThatWaitsForAnotherCopysLockKeepsCallingAndGivesUp) {
  WriteFile(path_, "5");
  int calls_while_waiting = 0;
  ScoreFile file(path_, [&calls_while_waiting] { ++calls_while_waiting; });
  ASSERT_EQ(file.Load(), 5);
  const int folder = open(folder_.Path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ASSERT_EQ(flock(folder, LOCK_EX), 0);

  ExpectIoError([&] { file.Save(6); }, storage::kIoAnotherCopySaving,
                "Another copy of the program is saving the score");

  close(folder);
  EXPECT_GT(calls_while_waiting, 10);
  EXPECT_EQ(ReadFile(path_), "5");
  file.Save(6);
  EXPECT_EQ(ReadFile(path_), "6");
}

TEST_F(ScoreFileTest, SaveWithoutALoadWritesNothing) {
  ScoreFile(path_).Save(99);
  EXPECT_TRUE(folder_.Entries().empty());
}

}  // namespace
}  // namespace storage_test
