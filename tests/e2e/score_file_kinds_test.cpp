// Whatever stands where the girl's score file should be, the window answers, the chest shows what was
// read, and the exit leaves the place exactly as it was unless the score file was read or missing.
// The program runs as an unprivileged user, whom file modes stop, unless a row needs root; faults in
// the middle of a save come from a preloaded test library.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <thread>

#include "tests/e2e/LessonPlayer.h"
#include "tests/e2e/PixelChecks.h"
#include "tests/e2e/Polling.h"
#include "tests/e2e/ProgramTest.h"
#include "tests/e2e/WindowManagerPing.h"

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
const std::string k41And70KiBOfBlanks = "41" + std::string(70 * 1024, ' ');
const std::string kSevenAfter100KiBOfZeros = std::string(100 * 1024, '0') + "7";

using Environment = std::map<std::string, std::string>;

struct Row {
  const char* name;
  std::function<void(const fs::path& folder)> place;  // what stands at AS.txt in the working folder
  const char* chest;                                  // its score; nullptr: the error box instead
  fs::file_type kind_after;                           // of AS.txt itself, after the exit
  std::string bytes_after = {};                       // of AS.txt or the file it leads to; "": not read
  const char* link_after = "";                        // where AS.txt leads, when it is a link
  // Done while the lesson runs, after the score was read (and the folder given to the user).
  std::function<void(const fs::path& folder)> meanwhile = {};
  bool as_root = false;       // the program runs as root (the row is skipped for other users)
  bool needs_root = false;    // the test gives files to root (the row is skipped for other users)
  Environment faults = {};    // the program's environment for faults in the middle of a save
  bool save_refused = false;  // Yes to the exit question shows an error box and the window stays
  ExitStatus exit = {};       // how the program ends after Yes, unless the save is refused
  std::function<void(const fs::path& folder)> check_after = {};  // what else must hold at the end
};

void PrintTo(const Row& row, std::ostream* out) { *out << row.name; }

void Write(const fs::path& path, const std::string& content) {
  std::ofstream(path, std::ios::binary) << content;
}

std::string Read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

mode_t ModeBits(const fs::path& path) {
  struct stat status;
  return stat(path.c_str(), &status) == 0 ? status.st_mode & 07777 : 0;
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

// The preloaded library that puts `fault` into the program's saves (see tests/support/SaveFaults.cpp).
Environment Faults(const std::string& fault) {
  // A sanitizer runtime wants to be loaded first; the library carries none.
  const char* asan_options = std::getenv("ASAN_OPTIONS");
  return {{"LD_PRELOAD", E2E_SAVE_FAULTS_LIBRARY},
          {"SAVE_FAULT", fault},
          {"ASAN_OPTIONS", std::string(asan_options ? asan_options : "") + ":verify_asan_link_order=0"}};
}

// A POSIX access ACL as the kernel keeps it in "system.posix_acl_access": version 2, then entries
// of tag, permissions and id, little-endian. Owner rw, user 65534 rw, group r, mask rw, others r.
std::string AclLettingTheUnprivilegedUserWrite() {
  struct Entry {
    uint16_t tag;
    uint16_t permissions;
    uint32_t id;
  };
  constexpr uint32_t kNoId = 0xFFFFFFFF;
  const Entry entries[] = {{0x01, 6, kNoId},
                           {0x02, 6, kUnprivilegedUser},
                           {0x04, 4, kNoId},
                           {0x10, 6, kNoId},
                           {0x20, 4, kNoId}};
  std::string blob;
  const auto put = [&blob](uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) blob.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
  };
  put(2, 4);
  for (const Entry& entry : entries) {
    put(entry.tag, 2);
    put(entry.permissions, 2);
    put(entry.id, 4);
  }
  return blob;
}

std::string AccessAcl(const fs::path& path) {
  std::string blob(256, '\0');
  const ssize_t size = getxattr(path.c_str(), "system.posix_acl_access", blob.data(), blob.size());
  blob.resize(size < 0 ? 0 : static_cast<size_t>(size));
  return blob;
}

// Yes to the exit question: the save fails, so the error box follows and the window stays open.
void ExpectSaveRefusedOnExit(AppSession& session) {
  session.Input().Tap("Return");
  ASSERT_TRUE(session.WaitForScreen([](const Image& s) { return !ShowsGreenMiddle(s); }).held)
      << "no exit question";
  session.Input().Tap("y");
  ASSERT_FALSE(session.Program().WaitForExit(std::chrono::seconds(2))) << "the program ended on Yes";
  session.Input().Tap("Return");
  EXPECT_TRUE(session.WaitForScreen(ShowsGreenMiddle).held) << "no error box, or it stays";
}

class ScoreFileKindsTest : public ProgramTest, public testing::WithParamInterface<Row> {};

TEST_P(ScoreFileKindsTest, AnswersShowsWhatWasReadAndKeepsWhatWasNot) {
  const Row& row = GetParam();
  if ((row.as_root || row.needs_root) && geteuid() != 0) GTEST_SKIP() << "needs root";
  AppSession& session =
      StartProgram(kScreen, Launch{.unprivileged = !row.as_root, .environment = row.faults});
  const fs::path& folder = session.WorkingFolder();
  row.place(folder);
  if (geteuid() == 0 && !row.as_root) GiveToUnprivilegedUser(folder);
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
  if (row.meanwhile) row.meanwhile(folder);
  if (row.save_refused) {
    ExpectSaveRefusedOnExit(session);
  } else {
    EXPECT_EQ(player.ExitWithYes(), row.exit);
  }

  const fs::path score_file = folder / "AS.txt";
  EXPECT_EQ(fs::symlink_status(score_file).type(), row.kind_after);
  if (row.kind_after == fs::file_type::symlink) {
    EXPECT_EQ(fs::read_symlink(score_file), row.link_after);
  }
  // Compared whole but not printed: a file of 64 MiB would flood the log.
  if (!row.bytes_after.empty()) {
    EXPECT_TRUE(session.ReadWorkingFile("AS.txt") == row.bytes_after) << "the bytes of AS.txt changed";
  }
  if (row.check_after) row.check_after(folder);
}

const std::string kSettings = "width=1\nheight=2\n";
const std::string kThirtyThreeZerosAndFive = std::string(33, '0') + "5";
const std::string kFortyTwoIn42Bytes = std::string(40, '0') + "42";
const std::string kThirtyOneZerosOneAndJunk = std::string(31, '0') + "1zzzz";
const std::string kMinusSevenIn33Bytes = "-" + std::string(31, '0') + "7";
const std::string kHexFFIn34Bytes = "0x" + std::string(30, '0') + "FF";
// Longer than what a save reads, so that the rewrite in place meets a file it must not pad.
const std::string kPadded41AndBlanks = "0041\n" + std::string(70 * 1024, ' ');

// The sticky, world-writable folder of a classroom, where another user plants a link to a file of
// root's while the lesson runs.
void MakeStickyForAll(const fs::path& folder) { fs::permissions(folder, fs::perms(01777)); }
void PlantLink(const fs::path& folder, const fs::path& target) {
  fs::create_symlink(target, folder / "AS.txt");
  ASSERT_EQ(lchown((folder / "AS.txt").c_str(), kUnprivilegedUser, kUnprivilegedGroup), 0);
}

INSTANTIATE_TEST_SUITE_P(
    WhatStandsThere, ScoreFileKindsTest,
    testing::Values(
        Row{"NoFile", [](const fs::path&) {}, "0", fs::file_type::regular, "0"},
        // The line end shows that the exit wrote the score anew.
        Row{"Score", [](const fs::path& f) { Write(f / "AS.txt", "41\n"); }, "41",
            fs::file_type::regular, "41"},
        Row{"InvalidNumber", [](const fs::path& f) { Write(f / "AS.txt", "41abc"); }, nullptr,
            fs::file_type::regular, "41abc"},
        Row{"ByteOrderMark", [](const fs::path& f) { Write(f / "AS.txt", kByteOrderMarkAnd41); },
            nullptr, fs::file_type::regular, kByteOrderMarkAnd41},
        // What cannot be opened starts the pupil at 0 and is kept; the exit says that it
        // did not save rather than ending as if it had.
        Row{.name = "UnreadableFile",
            .place =
                [](const fs::path& f) {
                  Write(f / "AS.txt", "41");
                  fs::permissions(f / "AS.txt", fs::perms::none);
                },
            .chest = "0",
            .kind_after = fs::file_type::regular,
            .save_refused = true,
            .check_after =
                [](const fs::path& f) {
                  fs::permissions(f / "AS.txt", fs::perms::owner_read);
                  EXPECT_EQ(Read(f / "AS.txt"), "41");
                }},
        Row{.name = "Folder",
            .place = [](const fs::path& f) { fs::create_directory(f / "AS.txt"); },
            .chest = "0",
            .kind_after = fs::file_type::directory,
            .save_refused = true},
        Row{.name = "Pipe",
            .place = [](const fs::path& f) { mkfifo((f / "AS.txt").c_str(), 0644); },
            .chest = "0",
            .kind_after = fs::file_type::fifo,
            .save_refused = true},
        Row{.name = "LinkToEndlessDevice",
            .place = [](const fs::path& f) { fs::create_symlink("/dev/zero", f / "AS.txt"); },
            .chest = "0",
            .kind_after = fs::file_type::symlink,
            .link_after = "/dev/zero",
            .save_refused = true},
        Row{"LinkToAFile",
            [](const fs::path& f) {
              Write(f / "kept.txt", "41\n");
              fs::create_symlink("kept.txt", f / "AS.txt");
            },
            "41", fs::file_type::symlink, "41", "kept.txt"},
        // Read to its end: blanks alone are a score of 0, which the exit saves.
        Row{"HugeFileOfBlanks", [](const fs::path& f) { Write(f / "AS.txt", kBlanks64MiB); }, "0",
            fs::file_type::regular, "0"},
        Row{"NumberAnd70KiBOfBlanks",
            [](const fs::path& f) { Write(f / "AS.txt", k41And70KiBOfBlanks); }, "41",
            fs::file_type::regular, "41"},
        Row{"WordPastItsLimit", [](const fs::path& f) { Write(f / "AS.txt", kSevenAfter100KiBOfZeros); },
            nullptr, fs::file_type::regular, kSevenAfter100KiBOfZeros},
        Row{"ReadOnlyFolderWithWritableFile",
            [](const fs::path& f) {
              Write(f / "AS.txt", "41\n");
              fs::permissions(f, fs::perms::owner_read | fs::perms::owner_exec);
            },
            "41", fs::file_type::regular, "41"}),
    [](const testing::TestParamInfo<Row>& info) { return info.param.name; });

// Numbers padded far beyond what a number needs keep their value; junk after them is no number.
INSTANTIATE_TEST_SUITE_P(
    LongWords, ScoreFileKindsTest,
    testing::Values(
        Row{"FiveIn34Bytes", [](const fs::path& f) { Write(f / "AS.txt", kThirtyThreeZerosAndFive); },
            "5", fs::file_type::regular, "5"},
        Row{"FortyTwoIn42Bytes", [](const fs::path& f) { Write(f / "AS.txt", kFortyTwoIn42Bytes); },
            "42", fs::file_type::regular, "42"},
        Row{"OneAndJunkIn36Bytes",
            [](const fs::path& f) { Write(f / "AS.txt", kThirtyOneZerosOneAndJunk); }, nullptr,
            fs::file_type::regular, kThirtyOneZerosOneAndJunk},
        Row{"MinusSevenIn33Bytes", [](const fs::path& f) { Write(f / "AS.txt", kMinusSevenIn33Bytes); },
            "-7", fs::file_type::regular, "-7"},
        Row{"HexFFIn34Bytes", [](const fs::path& f) { Write(f / "AS.txt", kHexFFIn34Bytes); }, "255",
            fs::file_type::regular, "255"}),
    [](const testing::TestParamInfo<Row>& info) { return info.param.name; });

// Folders and files that a save must treat with care: links planted by others, modes and ACLs to
// keep, folders that take no new file, and faults in the middle of the save.
INSTANTIATE_TEST_SUITE_P(
    CarefulSaves, ScoreFileKindsTest,
    testing::Values(
        Row{.name = "PlantedLinkInStickyFolderAsRoot",
            .place =
                [](const fs::path& f) {
                  fs::create_directory(f / "etc");
                  Write(f / "etc/important.conf", kSettings);
                  MakeStickyForAll(f);
                },
            .chest = "0",
            .kind_after = fs::file_type::symlink,
            .bytes_after = kSettings,
            .link_after = "etc/important.conf",
            .meanwhile = [](const fs::path& f) { PlantLink(f, "etc/important.conf"); },
            .as_root = true,
            .save_refused = true},
        // Planted before the start, a link to a file only root may read: refused as the save refuses it.
        Row{.name = "PlantedLinkReadInStickyFolderAsRoot",
            .place =
                [](const fs::path& f) {
                  fs::create_directory(f / "etc");
                  Write(f / "etc/secret", "1234\n");
                  fs::permissions(f / "etc/secret", fs::perms::owner_read | fs::perms::owner_write);
                  MakeStickyForAll(f);
                  PlantLink(f, "etc/secret");
                },
            .chest = "0",
            .kind_after = fs::file_type::symlink,
            .bytes_after = "1234\n",
            .link_after = "etc/secret",
            .as_root = true,
            .save_refused = true},
        Row{.name = "PlantedLinkToNothingInStickyFolderAsRoot",
            .place =
                [](const fs::path& f) {
                  fs::create_directory(f / "etc");
                  MakeStickyForAll(f);
                },
            .chest = "0",
            .kind_after = fs::file_type::symlink,
            .link_after = "etc/new.conf",
            .meanwhile = [](const fs::path& f) { PlantLink(f, "etc/new.conf"); },
            .as_root = true,
            .save_refused = true,
            .check_after = [](const fs::path& f) { EXPECT_FALSE(fs::exists(f / "etc/new.conf")); }},
        Row{.name = "KilledBetweenInPlaceWriteAndCut",
            .place =
                [](const fs::path& f) {
                  Write(f / "AS.txt", kPadded41AndBlanks);
                  fs::permissions(f, fs::perms::owner_read | fs::perms::owner_exec);
                },
            .chest = "41",
            .kind_after = fs::file_type::regular,
            .faults = Faults("kill-before-cut"),
            .exit = {.code = -1, .signal = SIGKILL},
            .check_after =
                [](const fs::path& f) {
                  const std::string content = Read(f / "AS.txt");
                  EXPECT_EQ(content.substr(0, content.find('\n')), "41")
                      << "no new score before the cut";
                }},
        Row{.name = "AclAndSpecialModesKeptAsRoot",
            .place =
                [](const fs::path& f) {
                  Write(f / "AS.txt", "41\n");
                  fs::permissions(f / "AS.txt", fs::perms(03644));
                  const std::string acl = AclLettingTheUnprivilegedUserWrite();
                  ASSERT_EQ(setxattr((f / "AS.txt").c_str(), "system.posix_acl_access", acl.data(),
                                     acl.size(), 0),
                            0);
                  // The ACL's mask shows as the group's bits.
                  ASSERT_EQ(ModeBits(f / "AS.txt"), 03664u);
                },
            .chest = "41",
            .kind_after = fs::file_type::regular,
            .bytes_after = "41",
            .as_root = true,
            .check_after =
                [](const fs::path& f) {
                  EXPECT_EQ(ModeBits(f / "AS.txt"), 03664u);
                  EXPECT_TRUE(AccessAcl(f / "AS.txt") == AclLettingTheUnprivilegedUserWrite())
                      << "the ACL was not kept";
                }},
        Row{.name = "OthersFileInStickyFolder",
            .place = [](const fs::path& f) { Write(f / "AS.txt", "41\n"); },
            .chest = "41",
            .kind_after = fs::file_type::regular,
            .bytes_after = "41",
            .meanwhile =
                [](const fs::path& f) {
                  ASSERT_EQ(chown(f.c_str(), 0, 0), 0);
                  ASSERT_EQ(chown((f / "AS.txt").c_str(), 0, 0), 0);
                  fs::permissions(f / "AS.txt", fs::perms(0666));
                  MakeStickyForAll(f);
                },
            .needs_root = true,
            .check_after =
                [](const fs::path& f) {
                  struct stat status;
                  ASSERT_EQ(stat((f / "AS.txt").c_str(), &status), 0);
                  EXPECT_EQ(status.st_uid, 0u) << "the file changed hands";
                }},
        Row{.name = "FolderOnlyToEnter",
            .place =
                [](const fs::path& f) {
                  Write(f / "AS.txt", "41\n");
                  fs::permissions(f, fs::perms(0111));
                },
            .chest = "41",
            .kind_after = fs::file_type::regular,
            .bytes_after = "41"},
        Row{.name = "FolderToEnterAndWriteNotToList",
            .place =
                [](const fs::path& f) {
                  Write(f / "AS.txt", "41\n");
                  fs::permissions(f, fs::perms(0311));
                },
            .chest = "41",
            .kind_after = fs::file_type::regular,
            .bytes_after = "41"},
        Row{.name = "FolderSyncFailsAfterTheRename",
            .place = [](const fs::path& f) { Write(f / "AS.txt", "41\n"); },
            .chest = "41",
            .kind_after = fs::file_type::regular,
            .bytes_after = "41",
            .faults = Faults("folder-sync-fails")}),
    [](const testing::TestParamInfo<Row>& info) { return info.param.name; });

// Two copies of the program in one folder: the second one's save waits while the first one's is
// held in the flush of its temporary file, and leaves that file alone.
class TwoCopiesTest : public ProgramTest {};

TEST_F(TwoCopiesTest, TheSecondSaveWaitsForTheFirst) {
  TempFolder markers("column-addition-held");
  const fs::path held = markers / "held";
  Environment faults = Faults("hold-sync");
  faults["SAVE_FAULT_HELD"] = held.string();
  AppSession& first = StartProgram(kScreen, Launch{.environment = faults});
  first.WriteWorkingFile("AS.txt", "41\n");
  AppSession second(kScreen, Launch{.working_folder = first.WorkingFolder()});
  LessonPlayer first_player(first);
  LessonPlayer second_player(second);
  first_player.ChooseGirl();
  second_player.ChooseGirl();
  for (AppSession* session : {&first, &second}) {
    ASSERT_TRUE(session->WaitForScreen([](const Image& s) { return ShowsChestWith(s, "41"); }).held);
  }

  first.Input().Tap("Return");
  ASSERT_TRUE(first.WaitForScreen([](const Image& s) { return !ShowsGreenMiddle(s); }).held);
  first.Input().Tap("y");
  ASSERT_TRUE(PollUntil([&] { return fs::exists(held); }, kScreenTimeout))
      << "the first save never synced";
  second.Input().Tap("Return");
  ASSERT_TRUE(second.WaitForScreen([](const Image& s) { return !ShowsGreenMiddle(s); }).held);
  second.Input().Tap("y");
  EXPECT_FALSE(second.Program().WaitForExit(std::chrono::seconds(2))) << "the second save did not wait";
  fs::remove(held);

  EXPECT_EQ(first.Program().WaitForExit(kScreenTimeout), ExitStatus{}) << first.ProgramOutput();
  EXPECT_EQ(second.Program().WaitForExit(kScreenTimeout), ExitStatus{}) << second.ProgramOutput();
  EXPECT_EQ(first.ReadWorkingFile("AS.txt"), "41");
  for (const auto& entry : fs::directory_iterator(first.WorkingFolder())) {
    EXPECT_FALSE(entry.path().filename().string().starts_with(".AS.txt")) << "left " << entry.path();
  }
}

// Another copy holds the folder's lock for longer than a save waits (here the test itself): the
// waiting window answers the desktop's pings at once, the save gives up with the window open, and
// once the lock is gone the next exit saves. Measured: no ping answered for 10 s.
TEST_F(TwoCopiesTest, ASaveHeldUpByAnotherCopyAnswersPingsAndGivesUp) {
  constexpr std::chrono::milliseconds kPromptAnswer{100};
  constexpr std::chrono::milliseconds kNoAnswer{5000};
  constexpr std::chrono::seconds kIntoTheWait{1};
  constexpr std::chrono::seconds kPastTheSavesPatience{6};
  AppSession& session = StartProgram(kScreen);
  LessonPlayer player(session);
  player.ChooseGirl();
  ASSERT_TRUE(session.WaitForScreen([](const Image& s) { return ShowsChestWith(s, "0"); }).held);
  const int folder = open(session.WorkingFolder().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ASSERT_EQ(flock(folder, LOCK_EX), 0);
  WindowManagerPing ping(session.Display());

  session.Input().Tap("Return");
  ASSERT_TRUE(session.WaitForScreen([](const Image& s) { return !ShowsGreenMiddle(s); }).held);
  session.Input().Tap("y");
  std::this_thread::sleep_for(kIntoTheWait);
  const std::optional<std::chrono::milliseconds> answer = ping.Ping(kNoAnswer);
  std::this_thread::sleep_for(kPastTheSavesPatience);
  close(folder);

  ASSERT_TRUE(answer) << "no answer while the save waits";
  EXPECT_LT(answer->count(), kPromptAnswer.count())
      << "answered only after " << answer->count() << " ms";
  EXPECT_FALSE(session.Program().WaitForExit(std::chrono::seconds(1))) << "the save did not give up";
  EXPECT_FALSE(fs::exists(session.WorkingFolder() / "AS.txt"));
  session.Input().Tap("Return");  // the error box
  ASSERT_TRUE(session.WaitForScreen(ShowsGreenMiddle).held) << "the error box stays";
  EXPECT_EQ(player.ExitWithYes(), ExitStatus{}) << session.ProgramOutput();
  EXPECT_EQ(session.ReadWorkingFile("AS.txt"), "0");
}

}  // namespace
}  // namespace e2e
