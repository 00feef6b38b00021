// The files --history-csv and --report write: whole or not at all, never through a link that is not
// the parent's, never over the history, and never two at once into one.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "report/commands/HistoryCommands.h"
#include "report/commands/OutputFile.h"
#include "report/commands/ReportCommand.h"
#include "storage/FileDescriptor.h"
#include "tests/support/ReportFixtures.h"
#include "tests/support/ScoreFileSaving.h"
#include "tests/support/ScratchFolder.h"

namespace {

namespace fs = std::filesystem;
using storage_test::ReadFile;
using storage_test::ScratchFolder;
using storage_test::WriteFile;

constexpr const char* kOld = "an earlier export, kept byte for byte\r\n";

// A history whose first pages read well and whose later ones are garbage: the damage shows only once
// the tasks are being read, after the output was begun.
void DamagedPartWay(const std::string& path) {
  report_test::TwoPupilsOverAYear(path);
  const auto size = static_cast<std::streamoff>(fs::file_size(path));
  std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
  file.seekp(size / 2);
  file << std::string(static_cast<size_t>(size - size / 2), '\xA5');
}

// The page at a name the parent gave, or at the one the menu entry's --report chooses.
enum class Command { kHistoryCsv, kReport, kMenuReport };

int RunCommand(Command command, const ScratchFolder& folder, const std::string& file, std::string& err) {
  std::ostringstream messages;
  const std::string history = folder / "history.sqlite";
  const int status =
      command == Command::kHistoryCsv
          ? report::ExportHistoryCsv(history, folder / file, messages)
          : report::WriteReport(
                history, folder / file, messages,
                command == Command::kReport ? report::NameOwner::kParent : report::NameOwner::kProgram);
  err = messages.str();
  return status;
}

std::string CommandName(const testing::TestParamInfo<Command>& info) {
  return info.param == Command::kReport ? "Report" : "HistoryCsv";
}

struct FileCase {
  const char* name;
  std::function<void(const ScratchFolder&)> make;  // the history and whatever else is there
  Command command;
  const char* file;
  int status;
  const char* says;  // part of the line on the error stream; "" for none
  std::function<void(const ScratchFolder&)> check;
};

void OneDay(const ScratchFolder& folder) { report_test::OneDay(folder / "history.sqlite"); }

void OneDayWithOldExports(const ScratchFolder& folder) {
  report_test::OneDay(folder / "history.sqlite");
  WriteFile(folder / "good.csv", kOld);
}

void LinkToPrecious(const ScratchFolder& folder, const std::string& link) {
  report_test::OneDay(folder / "history.sqlite");
  fs::create_directory(folder.Path() / "elsewhere");
  WriteFile(folder.Path() / "elsewhere/precious.txt", kOld);
  fs::create_symlink("elsewhere/precious.txt", folder.Path() / link);
}

void ExpectPreciousKept(const ScratchFolder& folder) {
  EXPECT_EQ(ReadFile(folder.Path() / "elsewhere/precious.txt"), kOld);
}

// No temporary file is left behind, whatever happened.
void ExpectNoLeftovers(const ScratchFolder& folder) {
  for (const std::string& name : folder.Entries())
    EXPECT_EQ(name.find(".tmp-"), std::string::npos) << name;
}

void ExpectNoHistoryCompanions(const ScratchFolder& folder) {
  for (const char* companion : {"-wal", "-shm", "-journal"}) {
    EXPECT_FALSE(fs::exists(folder / (std::string("history.sqlite") + companion))) << companion;
  }
}

// The girl's score beside the history, and the history itself.
void OneDayAndAScore(const ScratchFolder& folder) {
  OneDay(folder);
  WriteFile(folder / "AS.txt", "8");
}

void ExpectScoreKept(const ScratchFolder& folder) { EXPECT_EQ(ReadFile(folder / "AS.txt"), "8"); }

// A damaged history the last lesson set aside, with its log: the only copy of the tasks before it.
constexpr const char* kSetAside = "history.sqlite.damaged-20260612T090000Z";

void OneDayAndASetAsideHistory(const ScratchFolder& folder) {
  OneDay(folder);
  WriteFile(folder / kSetAside, kOld);
  WriteFile(folder / (std::string(kSetAside) + "-wal"), kOld);
}

void ExpectSetAsideKept(const ScratchFolder& folder) {
  EXPECT_EQ(ReadFile(folder / kSetAside), kOld);
  EXPECT_EQ(ReadFile(folder / (std::string(kSetAside) + "-wal")), kOld);
}

// history.sqlite a link to real/kid.db, as a parent may keep the child's history elsewhere.
void OneDayThroughALink(const ScratchFolder& folder) {
  fs::create_directory(folder / "real");
  report_test::OneDay(folder / "real/kid.db");
  fs::create_symlink("real/kid.db", folder / "history.sqlite");
}

void ExpectNoRealCompanions(const ScratchFolder& folder) {
  for (const char* companion : {"-wal", "-shm", "-journal"}) {
    EXPECT_FALSE(fs::exists(folder / (std::string("real/kid.db") + companion))) << companion;
  }
}

bool IsPage(const std::string& text) {
  return text.starts_with("<!DOCTYPE html>") && text.ends_with("</html>\n");
}

// Names a folder takes, though the temporary file beside them would not fit whole.
const std::string kLongPageName = std::string(240, 'p') + ".html";
const std::string kLongCsvName = std::string(246, 'c') + ".csv";
// A page's name a folder takes whose CSV's name (".csv" added) it would not, and the longest that works.
const std::string kPageWithTooLongACsv = std::string(NAME_MAX, 'p');
const std::string kLongestPageWithoutExtension = std::string(NAME_MAX - 4, 'p');

const FileCase kFileCases[] = {
    {"ALongPageNameIsWritten", OneDay, Command::kReport, kLongPageName.c_str(), 0, "",
     [](const ScratchFolder& folder) { EXPECT_TRUE(IsPage(ReadFile(folder / kLongPageName))); }},
    {"ALongCsvNameIsWritten", OneDay, Command::kHistoryCsv, kLongCsvName.c_str(), 0, "",
     [](const ScratchFolder& folder) {
       EXPECT_NE(ReadFile(folder / kLongCsvName).find("68,14"), std::string::npos);
     }},
    {"DamagedHistoryKeepsTheOldExport",
     [](const ScratchFolder& folder) {
       DamagedPartWay(folder / "history.sqlite");
       WriteFile(folder / "good.csv", kOld);
     },
     Command::kHistoryCsv, "good.csv", 1, "malformed",
     [](const ScratchFolder& folder) { EXPECT_EQ(ReadFile(folder / "good.csv"), kOld); }},
    {"DamagedHistoryKeepsTheOldCsvBesideThePage",
     [](const ScratchFolder& folder) {
       DamagedPartWay(folder / "history.sqlite");
       WriteFile(folder / "page.csv", kOld);
     },
     Command::kReport, "page.html", 0, "",
     [](const ScratchFolder& folder) {
       EXPECT_EQ(ReadFile(folder / "page.csv"), kOld);
       const std::string page = ReadFile(folder / "page.html");
       EXPECT_NE(page.find("повреждён"), std::string::npos);
       EXPECT_EQ(page.find("page.csv"), std::string::npos) << "the page links an old CSV";
     }},
    {"AnExportReplacesTheOldOneWhole", OneDayWithOldExports, Command::kHistoryCsv, "good.csv", 0, "",
     [](const ScratchFolder& folder) {
       EXPECT_NE(ReadFile(folder / "good.csv").find("68,14"), std::string::npos);
     }},
    {"PageNamedAsItsOwnCsvIsRefused", OneDay, Command::kReport, "tasks.csv", 1,
     "the tasks' CSV beside the page",
     [](const ScratchFolder& folder) { EXPECT_FALSE(fs::exists(folder / "tasks.csv")); }},
    {"PageWhoseLinkLeadsToItsCsvIsRefused",
     [](const ScratchFolder& folder) {
       report_test::OneDay(folder / "history.sqlite");
       fs::create_symlink("page.csv", folder / "page.html");
     },
     Command::kReport, "page.html", 1, "the tasks' CSV beside the page",
     [](const ScratchFolder& folder) { EXPECT_FALSE(fs::exists(folder / "page.csv")); }},
    {"ALinkAtTheCsvNameIsNotFollowed",
     [](const ScratchFolder& folder) { LinkToPrecious(folder, "link.csv"); }, Command::kReport,
     "link.html", 0, "",
     [](const ScratchFolder& folder) {
       ExpectPreciousKept(folder);
       EXPECT_TRUE(fs::is_symlink(folder / "link.csv"));
     }},
    {"TheParentsLinkAtThePageIsFollowed",
     [](const ScratchFolder& folder) { LinkToPrecious(folder, "mine.html"); }, Command::kReport,
     "mine.html", 0, "",
     [](const ScratchFolder& folder) {
       EXPECT_TRUE(fs::is_symlink(folder / "mine.html"));
       EXPECT_TRUE(IsPage(ReadFile(folder.Path() / "elsewhere/precious.txt")));
     }},
    {"ALinkAtThePageNameTheProgramChoseIsNotFollowed",
     [](const ScratchFolder& folder) { LinkToPrecious(folder, "progress.html"); }, Command::kMenuReport,
     "progress.html", 1, "a link stands at that name",
     [](const ScratchFolder& folder) {
       ExpectPreciousKept(folder);
       EXPECT_TRUE(fs::is_symlink(folder / "progress.html"));
     }},
    {"ADanglingLinkInAFolderOpenToAllMakesNoFile",
     [](const ScratchFolder& folder) {
       report_test::OneDay(folder / "history.sqlite");
       fs::create_directory(folder.Path() / "shared");
       chmod((folder.Path() / "shared").c_str(), 01777);
       fs::create_symlink(folder.Path() / "made-by-someone.html", folder.Path() / "shared/x.html");
     },
     Command::kReport, "shared/x.html", 1, "is not followed",
     [](const ScratchFolder& folder) { EXPECT_FALSE(fs::exists(folder / "made-by-someone.html")); }},
    {"APipeAtThePageIsRefusedAtOnce",
     [](const ScratchFolder& folder) {
       report_test::OneDay(folder / "history.sqlite");
       mkfifo((folder / "pipe.html").c_str(), 0600);
     },
     Command::kReport, "pipe.html", 1, "no plain file", nullptr},
    {"TheHistoryIsNeverAnOutput", OneDay, Command::kHistoryCsv, "history.sqlite", 1,
     "that is the history itself",
     [](const ScratchFolder& folder) {
       EXPECT_EQ(ReadFile(folder / "history.sqlite").rfind("SQLite format 3", 0), 0u);
     }},
    // The names SQLite keeps beside the history are refused while no such file is there (the
    // history closed cleanly, or none made yet), and whatever way the path takes to the folder.
    {"TheHistorysLogIsNeverAPage", OneDay, Command::kReport, "history.sqlite-wal", 1,
     "beside the history", [](const ScratchFolder& folder) { ExpectNoHistoryCompanions(folder); }},
    {"TheHistorysJournalIsNeverAPage", OneDay, Command::kReport, "history.sqlite-journal", 1,
     "beside the history", [](const ScratchFolder& folder) { ExpectNoHistoryCompanions(folder); }},
    {"TheHistoryIsNeverAPageBeforeItExists", [](const ScratchFolder&) {}, Command::kReport,
     "history.sqlite", 1, "that is the history itself",
     [](const ScratchFolder& folder) { EXPECT_FALSE(fs::exists(folder / "history.sqlite")); }},
    {"TheHistorysIndexThroughDotDotIsNeverAnExport",
     [](const ScratchFolder& folder) {
       OneDay(folder);
       fs::create_directory(folder / "sub");
     },
     Command::kHistoryCsv, "sub/../history.sqlite-shm", 1, "beside the history",
     [](const ScratchFolder& folder) { ExpectNoHistoryCompanions(folder); }},
    {"TheHistorysLogThroughAFolderLinkIsNeverAnExport",
     [](const ScratchFolder& folder) {
       OneDay(folder);
       fs::create_directory_symlink(".", folder / "here");
     },
     Command::kHistoryCsv, "here/history.sqlite-wal", 1, "beside the history",
     [](const ScratchFolder& folder) { ExpectNoHistoryCompanions(folder); }},
    // The score files the page reads, however the output's name reaches them.
    {"AScoreFileIsNeverAnExport", OneDayAndAScore, Command::kHistoryCsv, "AS.txt", 1, "score file",
     ExpectScoreKept},
    {"AScoreFileIsNeverAPage", OneDayAndAScore, Command::kReport, "AS.txt", 1, "score file",
     ExpectScoreKept},
    {"TheBoysScoreFileIsNeverAnExportBeforeItExists", OneDay, Command::kHistoryCsv, "ES.txt", 1,
     "score file", [](const ScratchFolder& folder) { EXPECT_FALSE(fs::exists(folder / "ES.txt")); }},
    {"AScoreFileThroughDotDotIsNeverAnExport",
     [](const ScratchFolder& folder) {
       OneDayAndAScore(folder);
       fs::create_directory(folder / "sub");
     },
     Command::kHistoryCsv, "sub/../AS.txt", 1, "score file", ExpectScoreKept},
    {"TheParentsLinkToAScoreFileIsNotFollowedThere",
     [](const ScratchFolder& folder) {
       OneDayAndAScore(folder);
       fs::create_symlink("AS.txt", folder / "mine.csv");
     },
     Command::kHistoryCsv, "mine.csv", 1, "score file", ExpectScoreKept},
    {"AHardLinkToAScoreFileIsNeverAnExport",
     [](const ScratchFolder& folder) {
       OneDayAndAScore(folder);
       fs::create_hard_link(folder / "AS.txt", folder / "copy.csv");
     },
     Command::kHistoryCsv, "copy.csv", 1, "score file", ExpectScoreKept},
    // A set-aside history holds the only copy of its tasks.
    {"ASetAsideHistoryIsNeverAnExport", OneDayAndASetAsideHistory, Command::kHistoryCsv, kSetAside, 1,
     "damaged histories set aside", ExpectSetAsideKept},
    {"ASetAsideHistorysLogIsNeverAPage", OneDayAndASetAsideHistory, Command::kReport,
     "history.sqlite.damaged-20260612T090000Z-wal", 1, "damaged histories set aside",
     ExpectSetAsideKept},
    {"AHardLinkToASetAsideHistoryIsNeverAnExport",
     [](const ScratchFolder& folder) {
       OneDayAndASetAsideHistory(folder);
       fs::create_directory(folder / "out");
       fs::create_hard_link(folder / kSetAside, folder / "out/old.csv");
     },
     Command::kHistoryCsv, "out/old.csv", 1, "damaged histories set aside", ExpectSetAsideKept},
    // The history's companions where its link leads, which the next lesson takes for its own.
    {"TheRealHistorysLogIsNeverAnExport", OneDayThroughALink, Command::kHistoryCsv, "real/kid.db-wal", 1,
     "beside the history", ExpectNoRealCompanions},
    {"TheRealHistorysJournalThroughDotDotIsNeverAnExport",
     [](const ScratchFolder& folder) {
       OneDayThroughALink(folder);
       fs::create_directory(folder / "sub");
     },
     Command::kHistoryCsv, "sub/../real/kid.db-journal", 1, "beside the history",
     ExpectNoRealCompanions},
    {"TheRealHistoryIsNeverAPage", OneDayThroughALink, Command::kReport, "real/kid.db", 1,
     "that is the history itself",
     [](const ScratchFolder& folder) {
       EXPECT_EQ(ReadFile(folder / "real/kid.db").rfind("SQLite format 3", 0), 0u);
     }},
    {"ASetAsideHistoryBesideTheRealOneIsNeverAnExport",
     [](const ScratchFolder& folder) {
       OneDayThroughALink(folder);
       WriteFile(folder / "real/kid.db.damaged-20260612T090000Z", kOld);
     },
     Command::kHistoryCsv, "real/kid.db.damaged-20260612T090000Z", 1, "damaged histories set aside",
     [](const ScratchFolder& folder) {
       EXPECT_EQ(ReadFile(folder / "real/kid.db.damaged-20260612T090000Z"), kOld);
     }},
    // A name that begins as the program's own but is none of them is the parent's to use.
    {"ANameLikeAScoreFileIsWritten", OneDayAndAScore, Command::kHistoryCsv, "AS.txt.csv", 0, "",
     ExpectScoreKept},
    // The command the page shows must be able to write the CSV it names.
    {"APageWhoseCsvNameAFolderWouldNotTakeIsRefused", OneDay, Command::kReport,
     kPageWithTooLongACsv.c_str(), 1, "longer than a folder takes (259 bytes)",
     [](const ScratchFolder& folder) { EXPECT_FALSE(fs::exists(folder / kPageWithTooLongACsv)); }},
    {"TheLongestPageNameWithoutExtensionIsWritten", OneDay, Command::kReport,
     kLongestPageWithoutExtension.c_str(), 0, "",
     [](const ScratchFolder& folder) {
       EXPECT_TRUE(IsPage(ReadFile(folder / kLongestPageWithoutExtension)));
     }},
};

class OutputFileTest : public testing::TestWithParam<FileCase> {};

TEST_P(OutputFileTest, WritesWholeOrLeavesWhatWasThere) {
  const FileCase& test = GetParam();
  ScratchFolder folder;
  test.make(folder);
  std::string err;
  EXPECT_EQ(RunCommand(test.command, folder, test.file, err), test.status) << err;
  if (test.says[0] == '\0') {
    EXPECT_EQ(err, "");
  } else {
    EXPECT_NE(err.find(test.says), std::string::npos) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  }
  if (test.check) test.check(folder);
  ExpectNoLeftovers(folder);
}

INSTANTIATE_TEST_SUITE_P(Cases, OutputFileTest, testing::ValuesIn(kFileCases),
                         [](const testing::TestParamInfo<FileCase>& info) { return info.param.name; });

// Two reports (or two exports) to one name at once: the file is whole, one writer's or the other's,
// never a mixture, and both say they succeeded.
class TwoWritersTest : public testing::TestWithParam<Command> {};

TEST_P(TwoWritersTest, LeaveOneWholeFile) {
  ScratchFolder folder;
  report_test::TwoPupilsOverAYear(folder / "history.sqlite");
  const bool report = GetParam() == Command::kReport;
  const std::string alone = report ? "alone.html" : "alone.csv";
  std::string alone_err;
  ASSERT_EQ(RunCommand(GetParam(), folder, alone, alone_err), 0) << alone_err;
  const std::string name = report ? "page.html" : "page.csv";
  for (int round = 0; round < 5; ++round) {
    // Two processes, as two clicks on the menu entry start them.
    std::vector<pid_t> writers;
    for (int i = 0; i < 2; ++i) {
      const pid_t child = fork();
      ASSERT_GE(child, 0);
      if (child == 0) {
        std::string err;
        _exit(RunCommand(GetParam(), folder, name, err));
      }
      writers.push_back(child);
    }
    for (const pid_t writer : writers) {
      int status = -1;
      ASSERT_EQ(waitpid(writer, &status, 0), writer);
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    }
    const std::string written = ReadFile(folder / name);
    if (report) {
      EXPECT_TRUE(IsPage(written));
    } else {
      EXPECT_EQ(written, ReadFile(folder / alone));
    }
    EXPECT_EQ(written.find('\0'), std::string::npos);
  }
  ExpectNoLeftovers(folder);
}

INSTANTIATE_TEST_SUITE_P(Commands, TwoWritersTest,
                         testing::Values(Command::kHistoryCsv, Command::kReport), CommandName);

// An export that takes long (a slow disk, ten years of history) never holds up the child's save in
// the same folder.
TEST(OutputBesideSavesTest, ASaveDoesNotWaitForAnExport) {
  ScratchFolder folder;
  const std::string target =
      report::OutputTarget(folder / "slow.csv", report::NameOwner::kParent, folder / "history.sqlite");
  report::OutputFile slow(target);
  slow.Stream() << "pupil\r\n";

  const auto start = std::chrono::steady_clock::now();
  storage_test::SaveScoreFile(folder / "AS.txt", 8);
  EXPECT_LT(std::chrono::steady_clock::now() - start, storage::kLockPatience / 2);
  slow.Commit();

  EXPECT_EQ(ReadFile(folder / "AS.txt"), "8");
  EXPECT_EQ(ReadFile(folder / "slow.csv"), "pupil\r\n");
}

// What killed replacements left: the next output of the same name removes its own leftovers, those
// of its user that no live writer holds, and nothing else, not even in a folder open to all where
// anyone's files of that form stand (a sticky /tmp, an export run as root).
struct Leftover {
  const char* name;  // "@" stands for the output's own name
  bool nobodys;      // made by another user (only root can make one here)
  bool held;         // a live writer holds its lock
  bool removed;
};

const Leftover kLeftovers[] = {
    {".@.tmp-abc123", false, false, true},          {".@.tmp-Zz9Yy8", true, false, false},
    {".@.tmp-xyz789", false, true, false},          {".thesis.odt.tmp-Ab12Cd", false, false, false},
    {".backup.tar.tmp-Zz9Yy8", true, false, false}, {".AS.txt.tmp-q3ZfK0", false, false, false},
    {".other.csv.tmp-ZZZZZZ", false, false, false}, {"@.tmp-abc123", false, false, false},
    {".@.tmp-abc12", false, false, false},          {".@.tmp-abc1234", false, false, false},
};

class OwnLeftoversTest : public testing::TestWithParam<Command> {};

TEST_P(OwnLeftoversTest, AreTheOnlyOnesRemoved) {
  constexpr uid_t kNobody = 65534;
  const bool as_root = geteuid() == 0;
  ScratchFolder folder;
  report_test::OneDay(folder / "history.sqlite");
  fs::create_directory(folder / "shared");
  ASSERT_EQ(chmod((folder / "shared").c_str(), 01777), 0);
  const std::string own = GetParam() == Command::kHistoryCsv ? "page.csv" : "page.html";
  const auto path_of = [&](const Leftover& leftover) {
    std::string name = leftover.name;
    if (const size_t at = name.find('@'); at != std::string::npos) name.replace(at, 1, own);
    return folder.Path() / "shared" / name;
  };
  std::vector<int> locks;
  for (const Leftover& leftover : kLeftovers) {
    if (leftover.nobodys && !as_root) continue;
    WriteFile(path_of(leftover), "half");
    if (leftover.nobodys) {
      ASSERT_EQ(chown(path_of(leftover).c_str(), kNobody, kNobody), 0);
    }
    if (!leftover.held) continue;
    locks.push_back(open(path_of(leftover).c_str(), O_RDONLY | O_CLOEXEC));
    ASSERT_EQ(flock(locks.back(), LOCK_EX), 0);
  }

  std::string err;
  EXPECT_EQ(RunCommand(GetParam(), folder, "shared/" + own, err), 0) << err;
  for (const int lock : locks) close(lock);

  for (const Leftover& leftover : kLeftovers) {
    if (leftover.nobodys && !as_root) continue;
    EXPECT_EQ(fs::exists(path_of(leftover)), !leftover.removed) << path_of(leftover);
  }
}

INSTANTIATE_TEST_SUITE_P(Commands, OwnLeftoversTest,
                         testing::Values(Command::kHistoryCsv, Command::kReport), CommandName);

}  // namespace
