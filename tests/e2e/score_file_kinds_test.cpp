// Whatever stands where the girl's score file should be, the window answers, the chest shows what was
// read, and the exit leaves the place exactly as it was unless the score file was read or missing.
// The program runs as an unprivileged user, whom file modes stop.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "tests/e2e/LessonPlayer.h"
#include "tests/e2e/PixelChecks.h"
#include "tests/e2e/ProgramTest.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;

// At 1366 × 768 the layout is shown 1:1, so these are screen pixels as well.
constexpr Size kScreen = kScreens[0];
// The score label with room for two digits, and the chest it sits on.
constexpr Rect kScoreLabel{1273, 646, 52, 33};
constexpr Rect kChest{1240, 608, 113, 89};
// Two bold digits of the score label are wider than this, one is narrower.
constexpr int kTwoDigitsWide = 20;

const std::string kByteOrderMarkAnd41 =
    "\xEF\xBB\xBF"
    "41";
const std::string kBlanks64MiB(64 << 20, ' ');

struct Row {
  const char* name;
  std::function<void(const fs::path& folder)> place;  // what stands at AS.txt in the working folder
  const char* chest;                                  // its score; nullptr: the error box instead
  fs::file_type kind_after;                           // of AS.txt itself, after the exit
  std::string bytes_after;                            // of AS.txt or the file it leads to; "": not read
  const char* link_after = "";                        // where AS.txt leads, when it is a link
};

void PrintTo(const Row& row, std::ostream* out) { *out << row.name; }

void Write(const fs::path& path, const std::string& content) {
  std::ofstream(path, std::ios::binary) << content;
}

// Red ink in the score label, from its first to its last column; 0 when there is none.
int ScoreInkWidth(const Image& screen) {
  const auto [first, last] = ColumnsWith(screen, kScoreLabel.Inset(-8), kRed);
  return last < first ? 0 : last - first + 1;
}

bool ShowsChestWith(const Image& screen, const std::string& score) {
  const int width = ScoreInkWidth(screen);
  return width > 0 && (score.size() == 1 ? width <= kTwoDigitsWide : width > kTwoDigitsWide);
}

bool ShowsErrorBoxWithoutChest(const Image& screen) {
  return !ShowsGreenMiddle(screen) && ShareNear(screen, kChest, kWindowGreen, /*tolerance=*/2) == 1.0;
}

class ScoreFileKindsTest : public ProgramTest, public testing::WithParamInterface<Row> {};

TEST_P(ScoreFileKindsTest, AnswersShowsWhatWasReadAndKeepsWhatWasNot) {
  const Row& row = GetParam();
  AppSession& session = StartProgram(kScreen, Launch{.unprivileged = true});
  const fs::path& folder = session.WorkingFolder();
  row.place(folder);
  if (geteuid() == 0) GiveToUnprivilegedUser(folder);
  LessonPlayer player(session);

  player.ChooseGirl();

  if (row.chest) {
    EXPECT_TRUE(session.WaitForScreen([&](const Image& s) { return ShowsChestWith(s, row.chest); }).held)
        << "no chest showing " << row.chest;
  } else {
    ASSERT_TRUE(session.WaitForScreen(ShowsErrorBoxWithoutChest).held) << "no error box";
    session.Input().Tap("Return");
    ASSERT_TRUE(session.WaitForScreen(ShowsGreenMiddle).held) << "the error box stays";
  }
  EXPECT_EQ(player.ExitWithYes(), ExitStatus{});

  const fs::path score_file = folder / "AS.txt";
  EXPECT_EQ(fs::symlink_status(score_file).type(), row.kind_after);
  if (row.kind_after == fs::file_type::symlink) {
    EXPECT_EQ(fs::read_symlink(score_file), row.link_after);
  }
  // Compared whole but not printed: a file of 64 MiB would flood the log.
  if (!row.bytes_after.empty()) {
    EXPECT_TRUE(session.ReadWorkingFile("AS.txt") == row.bytes_after) << "the bytes of AS.txt changed";
  }
}

INSTANTIATE_TEST_SUITE_P(
    WhatStandsThere, ScoreFileKindsTest,
    testing::Values(Row{"NoFile", [](const fs::path&) {}, "0", fs::file_type::regular, "0"},
                    // The line end shows that the exit wrote the score anew.
                    Row{"Score", [](const fs::path& f) { Write(f / "AS.txt", "41\n"); }, "41",
                        fs::file_type::regular, "41"},
                    Row{"InvalidNumber", [](const fs::path& f) { Write(f / "AS.txt", "41abc"); },
                        nullptr, fs::file_type::regular, "41abc"},
                    Row{"ByteOrderMark",
                        [](const fs::path& f) { Write(f / "AS.txt", kByteOrderMarkAnd41); }, nullptr,
                        fs::file_type::regular, kByteOrderMarkAnd41},
                    Row{"UnreadableFile",
                        [](const fs::path& f) {
                          Write(f / "AS.txt", "41");
                          fs::permissions(f / "AS.txt", fs::perms::owner_write);
                        },
                        "0", fs::file_type::regular, "41"},
                    Row{"Folder", [](const fs::path& f) { fs::create_directory(f / "AS.txt"); }, "0",
                        fs::file_type::directory, ""},
                    Row{"Pipe", [](const fs::path& f) { mkfifo((f / "AS.txt").c_str(), 0644); }, "0",
                        fs::file_type::fifo, ""},
                    Row{"LinkToEndlessDevice",
                        [](const fs::path& f) { fs::create_symlink("/dev/zero", f / "AS.txt"); }, "0",
                        fs::file_type::symlink, "", "/dev/zero"},
                    Row{"LinkToAFile",
                        [](const fs::path& f) {
                          Write(f / "kept.txt", "41\n");
                          fs::create_symlink("kept.txt", f / "AS.txt");
                        },
                        "41", fs::file_type::symlink, "41", "kept.txt"},
                    Row{"HugeFileOfBlanks", [](const fs::path& f) { Write(f / "AS.txt", kBlanks64MiB); },
                        "0", fs::file_type::regular, kBlanks64MiB},
                    Row{"ReadOnlyFolderWithWritableFile",
                        [](const fs::path& f) {
                          Write(f / "AS.txt", "41\n");
                          fs::permissions(f, fs::perms::owner_read | fs::perms::owner_exec);
                        },
                        "41", fs::file_type::regular, "41"}),
    [](const testing::TestParamInfo<Row>& info) { return info.param.name; });

}  // namespace
}  // namespace e2e
