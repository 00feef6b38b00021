// The history through the real program: three tasks played in the window come back from --history,
// --history-csv and the parents' page (--report) exactly, and a history that cannot be used changes
// nothing the child sees or the score file gets.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "history/Database.h"
#include "tests/e2e/HistoryPlay.h"
#include "tests/e2e/ProgramTest.h"

namespace e2e {
namespace {

// Above 10 both addends may have three digits, so a sum may reach the thousands column.
constexpr int kStartScore = 11;

// Reads the whole file without newline translation, so two results compare byte for byte. A file
// that cannot be opened gives an empty string, just as an empty file does.
std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Counts lines, not occurrences: a line that holds the text twice adds 1, since each comparison
// with npos yields 0 or 1.
int CountLines(const std::string& text, const std::string& containing) {
  int count = 0;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) count += line.find(containing) != std::string::npos;
  return count;
}

// How the parents' page words the outcomes that the CSV names.
std::string PageOutcome(const std::string& csv_outcome) {
  // The words are matched exactly; a CSV outcome that is none of these three falls through to the
  // last return.
  if (csv_outcome == "right at the first check") return "верно с первого раза";
  if (csv_outcome == "right after a mistake") return "верно после ошибки";
  if (csv_outcome == "solved with help") return "решено с подсказкой";
  return "не решено";
}

class HistoryTest : public ProgramTest {};

// The order matters: the score is written before the lesson, the program has exited before the
// three commands run, and each command is then checked against the same `played` list.
TEST_F(HistoryTest, ThreeTasksPlayedComeBackFromTheHistoryAndItsCsv) {
  AppSession& session = StartProgram(kScreens[0]);
  // The program already runs, but no lesson has begun. The score and the page's points are both
  // expected to be 11 plus the points played for, so this number has to be in place before the
  // play.
  session.WriteWorkingFile("AS.txt", std::to_string(kStartScore));
  LessonPlayer player(session);
  const std::vector<PlayedTask> played = PlayRightCarryAndHelp(session, player);
  ASSERT_EQ(player.ExitWithYes(), ExitStatus{});
  EXPECT_EQ(session.ReadWorkingFile("AS.txt"), std::to_string(kStartScore + PointsOf(played)));
  // With a usable history the program prints no line about it; the broken histories below expect
  // exactly one.
  EXPECT_EQ(CountLines(session.ProgramOutput(), "history"), 0) << session.ProgramOutput();

  ExitStatus status;
  const std::string text = RunHistoryCommand(session, {"--history"}, status);
  EXPECT_EQ(status, ExitStatus{}) << text;
  const int tasks = static_cast<int>(played.size());
  int first_try = 0;
  for (const PlayedTask& task : played) first_try += task.outcome == "right at the first check";
  EXPECT_NE(
      text.find("AS (girl): " + std::to_string(tasks) + " tasks on 1 day, right at the first check " +
                std::to_string(first_try) + " of " + std::to_string(tasks)),
      std::string::npos)
      << text;
  for (const PlayedTask& task : played) {
    const std::string line = std::to_string(task.task.first) + " + " + std::to_string(task.task.second) +
                             " = " + std::to_string(task.task.first + task.task.second);
    // Exactly one line: 0 would mean a lost task, 2 a task recorded or listed twice.
    EXPECT_EQ(CountLines(text, line), 1) << line << "\n" << text;
    if (!task.mistakes.empty()) {
      EXPECT_EQ(CountLines(text, task.mistakes), 1) << text;
    }
  }

  RunHistoryCommand(session, {"--history-csv", "tasks.csv"}, status);
  EXPECT_EQ(status, ExitStatus{});
  ExpectCsvShows(session.ReadWorkingFile("tasks.csv"), played);

  // The parents' page shows the same three, each in its row of the last tasks with how it ended.
  RunHistoryCommand(session, {"--report", "page.html"}, status);
  EXPECT_EQ(status, ExitStatus{});
  const std::string page = session.ReadWorkingFile("page.html");
  EXPECT_NE(page.find("<dt>Всего задач</dt><dd>" + std::to_string(tasks) + "</dd>"), std::string::npos);
  EXPECT_NE(page.find("<dt>Очки в сундуке</dt><dd>" + std::to_string(kStartScore + PointsOf(played)) +
                      "</dd>"),
            std::string::npos);
  for (const PlayedTask& task : played) {
    const std::string sum = std::to_string(task.task.first + task.task.second);
    // Finds the cell with the sum; what follows it in the same row is checked below.
    const size_t row = page.find("<td class=\"sum\">" + std::to_string(task.task.first) + " + " +
                                 std::to_string(task.task.second) + " = " + sum + "</td>");
    // An assertion that stops the test, because substr throws when its start is npos.
    ASSERT_NE(row, std::string::npos) << task.task.first << " + " << task.task.second;
    // Cuts from the sum's cell to the end of its own row, so that another task's outcome cannot
    // satisfy the checks. With the cell at 100 and the next </tr> at 180, the text is the 80
    // characters between.
    const std::string row_text = page.substr(row, page.find("</tr>", row) - row);
    EXPECT_NE(row_text.find("<td>" + PageOutcome(task.outcome) + "</td>"), std::string::npos)
        << row_text;
    if (!task.wrong_entered.empty()) {
      EXPECT_NE(row_text.find(task.wrong_entered + " ✗"), std::string::npos) << row_text;
    }
  }
  // No CSV beside the page yet: the command that writes it there, by its absolute path.
  EXPECT_NE(page.find("column-addition --history-csv /"), std::string::npos);
  EXPECT_NE(page.find("/page.csv</code>"), std::string::npos);
}

TEST_F(HistoryTest, BadArgumentsGiveTheUsageAndStatusTwo) {
  AppSession& session = StartProgram(kScreens[0]);
  // The first element spells out its type because the compiler cannot deduce one from the bare
  // braces after it. The rows cover a misspelt option, a missing value, one argument too many, an
  // unknown option, and a pupil or switch value that is wrong or absent.
  for (const std::vector<std::string>& arguments : {std::vector<std::string>{"--histroy"},
                                                    {"--history-csv"},
                                                    {"--history", "extra"},
                                                    {"-x"},
                                                    {"--practice", "cat", "on"},
                                                    {"--practice", "girl"},
                                                    {"--practice", "girl", "maybe"}}) {
    ExitStatus status;
    const std::string output = RunHistoryCommand(session, arguments, status);
    // The parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(status, (ExitStatus{2, 0})) << arguments.front();
    EXPECT_NE(output.find("Usage: column-addition"), std::string::npos) << output;
  }
}

// What stands at history.sqlite before the program starts, and what must become of it.
struct BrokenHistory {
  // Becomes part of the test's name, so it must be unique in the table and hold only letters,
  // digits and underscores.
  const char* name;
  std::function<void(const std::filesystem::path& file)> make;
  bool set_aside;  // renamed aside (and a new history kept) rather than left alone
  // Root may write to a file whatever its mode, so a row that relies on permissions has to run the
  // program as an ordinary user.
  bool unprivileged = false;
  bool holds_lock = false;  // another process holds the write lock for the whole run
};

class BrokenHistoryTest : public ProgramTest, public testing::WithParamInterface<BrokenHistory> {};

TEST_P(BrokenHistoryTest, TheLessonPlaysTheSameAndTheFileIsKept) {
  const BrokenHistory& broken = GetParam();
  // The other process's lock, held from before the start to the end of the run.
  std::unique_ptr<history::Database> holder;
  std::string bytes_before;
  // Handed to StartProgram as its prepare step. It captures by reference, so the bytes and the
  // lock it leaves behind stay available to the checks after the run.
  const auto make = [&](const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / "history.sqlite";
    broken.make(file);
    // Only a regular file is read: opening a FIFO would block until a writer came, and /dev/full
    // yields zeros without end.
    if (std::filesystem::is_regular_file(file)) bytes_before = ReadBytes(file);
    if (!broken.holds_lock) return;
    holder = std::make_unique<history::Database>(file.string(), SQLITE_OPEN_READWRITE);
    // IMMEDIATE takes the write lock at once, where a plain BEGIN would wait for the first write.
    // The transaction changes nothing, so the file can still be compared with its earlier bytes.
    holder->Execute("BEGIN IMMEDIATE");
  };
  AppSession& session =
      StartProgram(kScreens[0], {.unprivileged = broken.unprivileged, .prepare = make});
  const std::filesystem::path file = session.WorkingFolder() / "history.sqlite";
  struct stat before {};
  // lstat describes a symbolic link itself, so the Device row compares the link and not the device
  // behind it.
  ASSERT_EQ(lstat(file.c_str(), &before), 0);
  session.WriteWorkingFile("AS.txt", std::to_string(kStartScore));
  if (broken.unprivileged && geteuid() == 0) {
    // A file created by root belongs to root; the unprivileged program must own the score file to
    // save the points. Only root can hand it over, hence the check of the effective user.
    ASSERT_EQ(chown((session.WorkingFolder() / "AS.txt").c_str(), kUnprivilegedUser, kUnprivilegedGroup),
              0);
  }

  LessonPlayer player(session);
  const std::vector<PlayedTask> played = PlayRightCarryAndHelp(session, player);
  ASSERT_EQ(player.ExitWithYes(), ExitStatus{});
  // Released only after the program has ended, so the lock covered every attempt to record a task.
  if (holder) holder->Execute("COMMIT");
  EXPECT_EQ(session.ReadWorkingFile("AS.txt"), std::to_string(kStartScore + PointsOf(played)));
  // One complaint for the whole run, not one for each of the tasks played.
  EXPECT_EQ(CountLines(session.ProgramOutput(), "column-addition: history: "), 1)
      << session.ProgramOutput();

  if (broken.set_aside) {
    std::filesystem::path aside;
    for (const auto& entry : std::filesystem::directory_iterator(session.WorkingFolder())) {
      if (entry.path().filename().string().starts_with("history.sqlite.damaged-")) aside = entry.path();
    }
    // The path stays empty when no file with that prefix was found.
    ASSERT_FALSE(aside.empty());
    EXPECT_EQ(ReadBytes(aside), bytes_before);
    ExitStatus status;
    // The new history must hold all the tasks played, so replacing the damaged file loses none of
    // them.
    RunHistoryCommand(session, {"--history-csv", "tasks.csv"}, status);
    EXPECT_EQ(status, ExitStatus{});
    ExpectCsvShows(session.ReadWorkingFile("tasks.csv"), played);
  } else {
    struct stat after {};
    ASSERT_EQ(lstat(file.c_str(), &after), 0);
    // st_mode holds the file type as well as the permissions: a folder must still be a folder, and
    // 0444 must still be 0444.
    EXPECT_EQ(after.st_mode, before.st_mode);
    if (S_ISREG(before.st_mode)) {
      EXPECT_EQ(ReadBytes(file), bytes_before);
    }
  }
}

// SQLITE_OPEN_CREATE is needed because nothing stands at the path yet.
void MakeDatabase(const std::filesystem::path& file, const char* sql) {
  history::Database database(file.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
  database.Execute(sql);
}

INSTANTIATE_TEST_SUITE_P(
    Table, BrokenHistoryTest,
    testing::Values(
        BrokenHistory{"NotADatabase",
                      [](const std::filesystem::path& file) {
                        // 11 bytes of text and 2000 dots, 2011 in all: longer than SQLite's
                        // 100-byte header, and without the signature a database begins with. An
                        // empty file would pass for a new database.
                        std::ofstream(file, std::ios::binary) << "AS 11\nES 4\n"
                                                              << std::string(2000, '.');
                      },
                      true},
        BrokenHistory{"Folder",
                      [](const std::filesystem::path& file) { std::filesystem::create_directory(file); },
                      false},
        BrokenHistory{"Fifo", [](const std::filesystem::path& file) { mkfifo(file.c_str(), 0600); },
                      false},
        BrokenHistory{"Device",
                      [](const std::filesystem::path& file) {
                        // Every write to /dev/full fails as if the disk were full.
                        std::filesystem::create_symlink("/dev/full", file);
                      },
                      false},
        BrokenHistory{
            "AnotherProgramsDatabase",
            [](const std::filesystem::path& file) { MakeDatabase(file, "CREATE TABLE notes(text)"); },
            false},
        BrokenHistory{"NewerVersion",
                      [](const std::filesystem::path& file) {
                        // user_version is an integer SQLite stores in the file's header for the
                        // application's own use.
                        MakeDatabase(file, "CREATE TABLE runs(id); PRAGMA user_version = 7");
                      },
                      false},
        BrokenHistory{
            "WriteLockHeld",
            [](const std::filesystem::path& file) { MakeDatabase(file, "PRAGMA journal_mode = WAL"); },
            false, false, true},
        BrokenHistory{"ReadOnlyFile",
                      [](const std::filesystem::path& file) {
                        std::ofstream(file, std::ios::binary);
                        // The mode is set after the file is created and closed. The file is empty,
                        // so the byte comparison requires it to stay empty.
                        chmod(file.c_str(), 0444);
                      },
                      false, true}),
    [](const testing::TestParamInfo<BrokenHistory>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace e2e
