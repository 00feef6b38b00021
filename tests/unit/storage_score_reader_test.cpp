// Reading whatever stands where a score file should be: only a regular file is read, nothing waits,
// and a planted link is refused.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "storage/ScoreFileReader.h"
#include "storage/ScoreNumber.h"
#include "tests/support/ScratchFolder.h"

namespace storage_test {
namespace {

namespace fs = std::filesystem;
using storage::ScoreFileFound;

struct ReaderCase {
  const char* name;
  std::function<void(const ScratchFolder& folder)> place;  // puts something at "AS.txt"
  ScoreFileFound found;
  int32_t score;
};

void PrintTo(const ReaderCase& reader_case, std::ostream* out) { *out << reader_case.name; }

class ScoreFileReaderTest : public testing::TestWithParam<ReaderCase> {};

TEST_P(ScoreFileReaderTest, FindsAScoreOrNothingOrSomethingUnreadable) {
  const ReaderCase& reader_case = GetParam();
  ScratchFolder folder;
  reader_case.place(folder);
  const storage::StoredScore stored = storage::ReadScoreFile(folder / "AS.txt");
  EXPECT_EQ(stored.found, reader_case.found);
  EXPECT_EQ(stored.score, reader_case.score);
}

void Link(const ScratchFolder& folder, const fs::path& target) {
  fs::create_symlink(target, folder.Path() / "AS.txt");
}

constexpr std::size_t kLimit = storage::kScoreWordLimit;

INSTANTIATE_TEST_SUITE_P(
    WhatStandsThere, ScoreFileReaderTest,
    testing::Values(
        ReaderCase{"NoFile", [](const ScratchFolder&) {}, ScoreFileFound::kNothing, 0},
        ReaderCase{"Score", [](const ScratchFolder& f) { WriteFile(f / "AS.txt", "41"); },
                   ScoreFileFound::kScore, 41},
        ReaderCase{"Folder", [](const ScratchFolder& f) { fs::create_directory(f / "AS.txt"); },
                   ScoreFileFound::kUnreadable, 0},
        // Opening a pipe for reading would wait for a writer for ever.
        ReaderCase{"Pipe", [](const ScratchFolder& f) { mkfifo((f / "AS.txt").c_str(), 0644); },
                   ScoreFileFound::kUnreadable, 0},
        // A device that never ends.
        ReaderCase{"LinkToEndlessDevice", [](const ScratchFolder& f) { Link(f, "/dev/zero"); },
                   ScoreFileFound::kUnreadable, 0},
        ReaderCase{"LinkToAScore",
                   [](const ScratchFolder& f) {
                     WriteFile(f / "kept.txt", "41");
                     Link(f, "kept.txt");
                   },
                   ScoreFileFound::kScore, 41},
        ReaderCase{"LinkToNothing", [](const ScratchFolder& f) { Link(f, "gone.txt"); },
                   ScoreFileFound::kNothing, 0},
        // Blanks alone, however many, are an empty score file.
        ReaderCase{"ManyBlanks",
                   [](const ScratchFolder& f) { WriteFile(f / "AS.txt", std::string(2 * kLimit, ' ')); },
                   ScoreFileFound::kScore, 0},
        // Only the number's line is read; what follows it does not count.
        ReaderCase{"LongFileAfterTheFirstLine",
                   [](const ScratchFolder& f) {
                     WriteFile(f / "AS.txt", "41\n" + std::string(2 * kLimit, 'x'));
                   },
                   ScoreFileFound::kScore, 41}),
    [](const testing::TestParamInfo<ReaderCase>& info) { return info.param.name; });

// A sticky folder open to all, as /tmp: a link there is read only when it belongs to us or to the
// folder's owner, as it is written. Another user's link to a file only we may read would otherwise
// show its content as a score (and hand it on to the history).
struct PlantedLinkCase {
  const char* name;
  uid_t link_owner;
  uid_t folder_owner;
  ScoreFileFound found;
  int32_t score;
};

void PrintTo(const PlantedLinkCase& link_case, std::ostream* out) { *out << link_case.name; }

class PlantedLinkReadTest : public testing::TestWithParam<PlantedLinkCase> {};

constexpr uid_t kRootUid = 0;
constexpr uid_t kNobodyUid = 65534;

TEST_P(PlantedLinkReadTest, ReadsOnlyLinksOfTheUserOrTheFolderOwner) {
  if (geteuid() != kRootUid) GTEST_SKIP() << "only root may give links to other users";
  const PlantedLinkCase& link_case = GetParam();
  ScratchFolder folder;
  const std::string shared = folder / "shared";
  const std::string secret = folder / "secret";
  fs::create_directory(shared);
  ASSERT_EQ(chown(shared.c_str(), link_case.folder_owner, link_case.folder_owner), 0);
  ASSERT_EQ(chmod(shared.c_str(), 01777), 0);
  WriteFile(secret, "1234");
  ASSERT_EQ(chmod(secret.c_str(), 0600), 0);
  const std::string link = shared + "/AS.txt";
  fs::create_symlink(secret, link);
  ASSERT_EQ(lchown(link.c_str(), link_case.link_owner, link_case.link_owner), 0);

  const storage::StoredScore stored = storage::ReadScoreFile(link);

  EXPECT_EQ(stored.found, link_case.found);
  EXPECT_EQ(stored.score, link_case.score);
  EXPECT_EQ(ReadFile(secret), "1234");
}

INSTANTIATE_TEST_SUITE_P(
    Owners, PlantedLinkReadTest,
    testing::Values(
        PlantedLinkCase{"OurOwn", kRootUid, kNobodyUid, ScoreFileFound::kScore, 1234},
        PlantedLinkCase{"TheFolderOwners", kNobodyUid, kNobodyUid, ScoreFileFound::kScore, 1234},
        // A root run once showed the target of a link planted by another user in the chest.
        PlantedLinkCase{"AnotherUsers", kNobodyUid, kRootUid, ScoreFileFound::kUnreadable, 0}),
    [](const testing::TestParamInfo<PlantedLinkCase>& info) { return info.param.name; });

}  // namespace
}  // namespace storage_test
