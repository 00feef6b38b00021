// Reads while the history changes under them: another program writes it in short runs of its own,
// each ending with a checkpoint into the file, or a page of it is unreadable for a moment. The text,
// the CSV and the page read the history whole every time, and only a history that stays damaged is
// called so.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>

#include "history/Database.h"
#include "report/commands/HistoryCommands.h"
#include "report/commands/ReportCommand.h"
#include "tests/support/ReportFixtures.h"
#include "tests/support/ScratchFolder.h"
#include "tests/unit/HistorySupport.h"

namespace {

// A few seconds of reads: enough for checkpoints to meet them many times over.
constexpr std::chrono::seconds kReadingTime(3);
constexpr int kTasksBefore = 20000;
constexpr int64_t kFirstShownAt = 1700000000000;
constexpr int64_t kTaskEveryMs = 30000;
constexpr std::streamoff kPageSize = 4096;

// Tasks put straight into the history, as a person with the sqlite3 shell would: a connection of
// its own for each batch, whose close writes the log into the file and removes it.
void InsertTasks(const std::string& path, int count, int64_t first_shown_at) {
  history::Database database(path, SQLITE_OPEN_READWRITE);
  sqlite3_busy_timeout(database.Handle(), 2000);
  history::Transaction transaction(database);
  history::Statement task(database,
                          "INSERT INTO tasks(run_id, pupil, shown_at, addend1, addend2, score, "
                          "ended_at, outcome) VALUES ((SELECT max(id) FROM runs), 'AS', ?1, 12, 13, "
                          "5, ?1, 0)");
  for (int i = 0; i < count; ++i) task.Bind(1, first_shown_at + i * kTaskEveryMs).Run();
  transaction.Commit();
}

// Writes batches in a process of its own until stopped, with the pause a shell's loop makes between
// two runs of the sqlite3 shell.
pid_t StartWriting(const std::string& path) {
  const pid_t writer = fork();
  if (writer != 0) return writer;
  for (int64_t batch = 0;; ++batch) {
    try {
      InsertTasks(path, 50, kFirstShownAt + (kTasksBefore + batch * 50) * kTaskEveryMs);
    } catch (const std::exception&) {
      // Busy for longer than the timeout: the next batch tries again.
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

// Overwrites `pages` pages of the file from page `first` with `bytes`; returns what was there.
std::string OverwritePages(const std::string& path, int first, int pages, const std::string& bytes) {
  std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
  std::string was(static_cast<size_t>(pages * kPageSize), '\0');
  file.seekg(first * kPageSize);
  file.read(was.data(), static_cast<std::streamsize>(was.size()));
  file.seekp(first * kPageSize);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return was;
}

struct ReadCase {
  const char* name;
  // Reads the history at `path` once; true when it was read whole, else `failure` says how.
  std::function<bool(const std::string& path, std::string& failure)> read;
};

void PrintTo(const ReadCase& row, std::ostream* out) { *out << row.name; }

const ReadCase kReads[] = {
    {"HistoryText",
     [](const std::string& path, std::string& failure) {
       std::ostringstream out, err;
       const bool read = report::PrintHistory(path, out, err) == 0;
       failure = err.str();
       return read;
     }},
    {"HistoryCsv",
     [](const std::string& path, std::string& failure) {
       std::ostringstream err;
       const bool read = report::ExportHistoryCsv(path, path + ".csv", err) == 0;
       failure = err.str();
       return read;
     }},
    {"Page",
     [](const std::string& path, std::string& failure) {
       const report::PageInput page = report::CollectPage(
           path, std::filesystem::path(path).parent_path(), report_test::FixtureNowMs());
       failure = page.problem;
       return page.state == report::HistoryState::kRead;
     }},
};

class ReadUnderChangeTest : public testing::TestWithParam<ReadCase> {
 protected:
  void SetUp() override {
    history_test::RecorderWithComplaints run(path_);
    history_test::PlayThreeTasksAndLeaveOne(*run.recorder);
    run.Finish();
    InsertTasks(path_, kTasksBefore, kFirstShownAt);
  }

  bool Read(std::string& failure) const { return GetParam().read(path_, failure); }

  storage_test::ScratchFolder folder_;
  const std::string path_ = folder_ / "history.sqlite";
};

TEST_P(ReadUnderChangeTest, EveryReadBesideAWriterIsWhole) {
  const pid_t writer = StartWriting(path_);
  int reads = 0;
  int failed = 0;
  std::string failure;
  const auto end = std::chrono::steady_clock::now() + kReadingTime;
  while (std::chrono::steady_clock::now() < end) {
    ++reads;
    std::string why;
    if (!Read(why)) {
      ++failed;
      failure = why;
    }
  }
  kill(writer, SIGKILL);
  waitpid(writer, nullptr, 0);
  EXPECT_EQ(failed, 0) << "of " << reads << " reads; the last: " << failure;
  history::Database database(path_, SQLITE_OPEN_READONLY);
  EXPECT_EQ(database.QueryText("PRAGMA integrity_check"), "ok");
}

// The tasks' first pages unreadable while a read starts, and whole again a moment later, as a
// checkpoint leaves them.
TEST_P(ReadUnderChangeTest, APageMendedMeanwhileIsReadWhole) {
  const std::string was = OverwritePages(path_, 2, 4, std::string(4 * kPageSize, '\x5a'));
  std::thread mend([this, &was] {
    std::this_thread::sleep_for(std::chrono::milliseconds(15));
    OverwritePages(path_, 2, 4, was);
  });
  std::string failure;
  const bool read = Read(failure);
  mend.join();
  EXPECT_TRUE(read) << failure;
}

TEST_P(ReadUnderChangeTest, AHistoryDamagedForGoodIsCalledSo) {
  OverwritePages(path_, 40, 8, std::string(8 * kPageSize, '\x5a'));
  std::string failure;
  EXPECT_FALSE(Read(failure));
  EXPECT_TRUE(failure.find("malformed") != std::string::npos ||
              failure.find("повреждён") != std::string::npos)
      << failure;
}

INSTANTIATE_TEST_SUITE_P(Reads, ReadUnderChangeTest, testing::ValuesIn(kReads),
                         [](const testing::TestParamInfo<ReadCase>& info) { return info.param.name; });

}  // namespace
