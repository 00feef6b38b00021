// The program killed (SIGKILL) at random moments of a lesson, again and again on the same history: the
// database stays whole, and every task the screen showed as finished before the kill is in it.
#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <iostream>
#include <random>
#include <thread>

#include "history/Database.h"
#include "history/HistoryFile.h"
#include "tests/e2e/HistoryPlay.h"
#include "tests/e2e/LessonPlayer.h"
#include "tests/e2e/ProgramTest.h"

namespace e2e {
namespace {

// HISTORY_KILL_RUNS sets how many runs; a run lasts at most about half a minute.
constexpr int kDefaultRuns = 8;
constexpr int kEarliestKillsMs = 3000;
constexpr int kLatestKillMs = 20000;

int Runs() {
  const char* runs = std::getenv("HISTORY_KILL_RUNS");
  return runs ? std::max(1, std::atoi(runs)) : kDefaultRuns;
}

// The history a killed run left (its write-ahead log too, the index is rebuilt), carried into the
// next run's folder as a restart after the crash would find it.
void CarryHistory(const std::filesystem::path& from, const std::filesystem::path& to) {
  for (const char* name : {"history.sqlite", "history.sqlite-wal"}) {
    if (std::filesystem::exists(from / name)) std::filesystem::copy_file(from / name, to / name);
  }
}

class HistoryKillTest : public ProgramTest {};

TEST_F(HistoryKillTest, EveryFinishedTaskSurvivesAKillAtARandomMoment) {
  std::mt19937 random(std::random_device{}());
  const std::filesystem::path kept =
      std::filesystem::temp_directory_path() / ("history-kill-" + std::to_string(getpid()));
  std::filesystem::create_directories(kept);
  std::vector<Task> finished;

  for (int run = 0; run < Runs(); ++run) {
    // Every other run is killed while the history is opened and the pupil chosen; the others while
    // tasks are solved, their points recorded and the next ones drawn.
    const bool early = run % 2 == 0;
    const int delay_ms =
        std::uniform_int_distribution<int>(0, early ? kEarliestKillsMs : kLatestKillMs)(random);
    SCOPED_TRACE("run " + std::to_string(run) + ", killed " + std::to_string(delay_ms) + " ms after " +
                 (early ? "the window showed" : "the first task showed"));
    AppSession& session = StartProgram(
        kScreens[0],
        {.prepare = [&kept](const std::filesystem::path& folder) { CarryHistory(kept, folder); }});
    const pid_t pid = session.Program().Pid();
    std::promise<void> armed;
    bool is_armed = false;
    const auto arm = [&armed, &is_armed] {
      if (!is_armed) armed.set_value();
      is_armed = true;
    };
    std::thread killer([pid, delay_ms, started = armed.get_future()]() mutable {
      started.wait();
      std::this_thread::sleep_for(std::chrono::milliseconds(delay_ms));
      kill(pid, SIGKILL);
    });
    try {
      if (early) arm();
      LessonPlayer player(session);
      player.StartLesson();
      arm();
      for (;;) {
        finished.push_back(player.SolveTask());
        player.Continue();
      }
    } catch (const std::exception&) {
      // The kill ended the lesson somewhere in the middle, as it was meant to.
    }
    arm();
    killer.join();
    EXPECT_EQ(session.Program().WaitForExit(std::chrono::seconds(10)), (ExitStatus{-1, SIGKILL}));

    std::filesystem::remove(kept / "history.sqlite");
    std::filesystem::remove(kept / "history.sqlite-wal");
    CarryHistory(session.WorkingFolder(), kept);
    session_.reset();

    if (!std::filesystem::exists(kept / "history.sqlite")) {
      EXPECT_TRUE(finished.empty()) << "tasks were finished, yet there is no history";
      continue;
    }
    // Judged on a copy: the next run must meet the history exactly as the kill left it.
    const std::filesystem::path judged = kept / "judged";
    std::filesystem::remove_all(judged);
    std::filesystem::create_directory(judged);
    CarryHistory(kept, judged);
    history::Database database((judged / "history.sqlite").string(), SQLITE_OPEN_READWRITE);
    EXPECT_EQ(database.QueryText("PRAGMA integrity_check"), "ok");
    const std::vector<Task> recorded = TasksRightAtOnce(database);
    for (const Task& task : finished) {
      const auto same = [&task](const Task& other) { return other == task; };
      EXPECT_GE(std::count_if(recorded.begin(), recorded.end(), same),
                std::count_if(finished.begin(), finished.end(), same))
          << task.first << " + " << task.second << " was shown finished but is not in the history";
    }
  }
  std::filesystem::remove_all(kept);
  std::cout << finished.size() << " tasks were shown finished before " << Runs() << " kills\n";
}

}  // namespace
}  // namespace e2e
