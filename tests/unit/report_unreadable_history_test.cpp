// A history the page cannot show: the page says in Russian what happened and what to do, never hangs
// on what stands at the history's name, and never shows SQLite's English.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <future>
#include <string>

#include "history/Database.h"
#include "report/commands/ReportCommand.h"
#include "tests/support/ReportFixtures.h"
#include "tests/support/ScratchFolder.h"

namespace {

struct UnreadableCase {
  const char* name;
  std::function<void(const std::string& path)> make;
  report::HistoryState state;
  const char* page_says;  // a phrase of the Russian notice
};

void PrintTo(const UnreadableCase& unreadable, std::ostream* out) { *out << unreadable.name; }

void MakeDatabase(const std::string& path, const char* sql) {
  history::Database database(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
  database.Execute(sql);
}

class UnreadableHistoryTest : public testing::TestWithParam<UnreadableCase> {};

TEST_P(UnreadableHistoryTest, ThePageSaysWhatHappenedInRussian) {
  storage_test::ScratchFolder folder;
  const std::string path = folder / "history.sqlite";
  GetParam().make(path);

  // A page that never comes is the fault itself: the wait is bounded so that the test reports it.
  auto collected = std::async(std::launch::async, [&] {
    return report::CollectPage(path, folder.Path().string() + "/", report_test::FixtureNowMs());
  });
  if (collected.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
    // The reader is stuck in open(): opening and closing the FIFO's other end lets it see its end.
    const int other_end = open(path.c_str(), O_RDWR | O_NONBLOCK);
    if (other_end >= 0) close(other_end);
    collected.wait();
    FAIL() << "the page waited for what stands at the history's name";
  }
  const report::PageInput input = collected.get();
  EXPECT_EQ(input.state, GetParam().state);
  EXPECT_NE(input.problem.find(GetParam().page_says), std::string::npos) << input.problem;
  for (const char* english : {"database", "attempt", "not a file", "unable"}) {
    EXPECT_EQ(input.problem.find(english), std::string::npos) << input.problem;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, UnreadableHistoryTest,
    testing::Values(
        UnreadableCase{"Fifo", [](const std::string& path) { mkfifo(path.c_str(), 0600); },
                       report::HistoryState::kUnreadable, "особый файл"},
        UnreadableCase{"Folder",
                       [](const std::string& path) { std::filesystem::create_directory(path); },
                       report::HistoryState::kUnreadable, "особый файл"},
        UnreadableCase{"AnotherProgramsDatabase",
                       [](const std::string& path) { MakeDatabase(path, "CREATE TABLE notes(text)"); },
                       report::HistoryState::kUnreadable, "другой программы"},
        UnreadableCase{"LinkAtTheLog",
                       [](const std::string& path) {
                         MakeDatabase(path, "PRAGMA journal_mode = WAL; CREATE TABLE runs(id)");
                         std::filesystem::create_symlink("/etc/passwd", path + "-wal");
                       },
                       report::HistoryState::kUnreadable, "ссылка"}),
    [](const testing::TestParamInfo<UnreadableCase>& info) { return std::string(info.param.name); });

}  // namespace
