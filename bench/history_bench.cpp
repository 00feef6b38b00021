// The history at the size of ten years of daily use: makes it, and measures what recording an event
// costs the lesson's thread and what a commit costs the writer.
//
//   history_bench make FOLDER [DAYS]
//                                 writes FOLDER/history.sqlite: 2 pupils x 40 tasks x DAYS (3650)
//                                 days; prints "history_tasks", "history_checks", "history_size_bytes"
//   history_bench crafted FOLDER checks|helps|moment
//                                 writes FOLDER/history.sqlite: 30 days as above, and on the latest
//                                 task of AS 2,000,001 checks, a million helps, or 300,000 copies of
//                                 it shown in the same millisecond: what another hand can write
//   history_bench record FOLDER   records into FOLDER/history.sqlite; prints "record_call_p99_ms",
//                                 "record_call_max_ms" (the lesson's thread) and "commit_p99_ms"
//                                 (one event's transaction, on the writer's thread)
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "history/BackgroundRecorder.h"
#include "history/Database.h"
#include "history/HistoryFile.h"
#include "history/HistoryWriter.h"
#include "history/MistakeKind.h"
#include "lesson/Ladder.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kPupils = 2;
constexpr int kTasksPerDay = 40;
constexpr int kTenYears = 3650;
constexpr int64_t kDayMs = 24LL * 3600 * 1000;
constexpr int kRecordedEvents = 4000;

// Fills from the last box leftwards, one decimal digit a turn: 632 puts '2' in the last box, '3'
// and '6' to its left, and the boxes before them stay blank. The `place == 0` test lets 0 through
// once, so it shows a single '0' rather than no number. Digits beyond `kSumBoxes` would be
// dropped.
std::string Boxes(int number) {
  std::string boxes(history::kSumBoxes, history::kBlankBox);
  for (int place = 0; place < history::kSumBoxes && (number > 0 || place == 0); ++place, number /= 10) {
    boxes[history::kSumBoxes - 1 - place] = static_cast<char>('0' + number % 10);
  }
  return boxes;
}

// Digits run from 0 to 8, so an addend is at most 888 and a sum at most 1776. Below
// `kZeroUnitsFromScore` the units must not be 0: `1 + digit % 8` maps 0..8 onto 1..8, with 1 twice
// as likely because both 0 and 8 lead to it.
int Addend(std::mt19937& random, int32_t score, bool hundreds) {
  std::uniform_int_distribution<int> digit(0, 8);
  const int units = score < ladder::kZeroUnitsFromScore ? 1 + digit(random) % 8 : digit(random);
  return units + 10 * digit(random) + (hundreds ? 100 * digit(random) : 0);
}

// The tables filled the way the writer fills them, in one transaction per day for speed.
void Make(const std::string& folder, int days) {
  const std::string path = folder + "/" + history::kHistoryFileName;
  history::OpenedForRecording opened = history::OpenForRecording(path);
  history::Database& db = *opened.database;
  // The four statements are prepared once and bound anew for each row, which spares parsing the
  // SQL hundreds of thousands of times.
  history::Statement run(db,
                         "INSERT INTO runs(started_at, ended_at, version, pupil, score_file_read) "
                         "VALUES (?1, ?2, 'bench', ?3, 1)");
  history::Statement task(
      db,
      "INSERT INTO tasks(run_id, pupil, shown_at, addend1, addend2, score, ended_at, "
      "outcome, point_given) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)");
  history::Statement check(
      db, "INSERT INTO checks(task_id, at, boxes, is_right, kinds) VALUES (?1, ?2, ?3, ?4, ?5)");
  history::Statement help(db, "INSERT INTO helps(task_id, at) VALUES (?1, ?2)");
  // The fixed seed gives the same addends and outcomes for the same DAYS; only the dates move with
  // the clock.
  std::mt19937 random(20261216);
  std::uniform_int_distribution<int> percent(0, 99);
  // The division drops the time of day, leaving a UTC midnight. Day 0 lies `days` days before
  // today and the last one is yesterday, so no row is dated in the future.
  const int64_t first_day = (static_cast<int64_t>(std::time(nullptr)) * 1000 / kDayMs - days) * kDayMs;
  int64_t checks = 0;
  for (int pupil = 0; pupil < kPupils; ++pupil) {
    const std::string name = pupil == 0 ? "AS" : "ES";
    // The score starts at 0 for each pupil and carries over from day to day, so the later tasks
    // reach the hundreds.
    int32_t score = 0;
    for (int day = 0; day < days; ++day) {
      history::Transaction transaction(db);
      // The first pupil starts at 16:00 UTC and the second at 17:00. Forty tasks of 45 s take 30
      // minutes, so their runs never overlap.
      int64_t at = first_day + day * kDayMs + (16 + pupil) * 3600 * 1000LL;
      run.Bind(1, at).Bind(2, at + kTasksPerDay * 45000LL).Bind(3, name).Run();
      // Read before the first task is inserted, since that insert changes the last id.
      const int64_t run_id = db.LastInsertId();
      for (int n = 0; n < kTasksPerDay; ++n, at += 45000) {
        const int a = Addend(random, score, score > ladder::kFirstHundredsAboveScore);
        const int b = Addend(random, score, score > ladder::kSecondHundredsAboveScore);
        // One roll settles outcome, point, checks and help together, so that a task's rows agree:
        // 0-69 is right at once; 70-84 is a wrong check, then a right one, still with the point;
        // 85-94 adds a help between the two and loses the point; 95-99 has only the wrong check.
        const int roll = percent(random);
        const int64_t outcome = roll < 70 ? 0 : roll < 85 ? 1 : roll < 95 ? 2 : 3;
        const bool point = roll < 85;
        task.Bind(1, run_id).Bind(2, name).Bind(3, at).Bind(4, int64_t{a}).Bind(5, int64_t{b});
        task.Bind(6, int64_t{score}).Bind(7, at + 30000).Bind(8, outcome).Bind(9, int64_t{point}).Run();
        const int64_t task_id = db.LastInsertId();
        if (roll >= 70) {
          // An odd roll is wrong by 10 and an even one by 1: for a sum of 632 the boxes show 642
          // or 633.
          const std::string wrong = Boxes(a + b + (roll % 2 ? 10 : 1));
          check.Bind(1, task_id).Bind(2, at + 15000).Bind(3, wrong).Bind(4, int64_t{0});
          // The kinds come from the same function family the program offers for wrong sums, worked
          // from the addends and the boxes just written, not made up here.
          check.Bind(5, history::KindLetters(history::KindsOfColumns(a, b, wrong))).Run();
          ++checks;
        }
        // At 20 s the help falls between the wrong check at 15 s and the right one at 25 s.
        if (roll >= 85 && roll < 95) help.Bind(1, task_id).Bind(2, at + 20000).Run();
        if (roll < 95) {
          check.Bind(1, task_id)
              .Bind(2, at + 25000)
              .Bind(3, Boxes(a + b))
              .Bind(4, int64_t{1})
              .BindNull(5)
              .Run();
          ++checks;
        }
        // Raised only after the row is written, so a task keeps the score it was shown at. About
        // 85 % of tasks give a point, some 34 a day.
        if (point) ++score;
      }
      transaction.Commit();
    }
  }
  // Moves the write-ahead log into the main file and empties it; otherwise the size read below
  // could miss rows still in the log.
  db.Execute("PRAGMA wal_checkpoint(TRUNCATE)");
  opened.database.reset();
  struct stat status {};
  stat(path.c_str(), &status);
  // The task count is exact, 292,000 for 3650 days. The checks were counted as they were written,
  // because their number depends on the rolls: about 1.25 a task.
  std::printf("history_tasks %d\nhistory_checks %lld\nhistory_size_bytes %lld\n",
              kPupils * kTasksPerDay * days, static_cast<long long>(checks),
              static_cast<long long>(status.st_size));
}

// Rows no lesson writes, added by SQL in one statement each to a month of daily use.
void MakeCrafted(const std::string& folder, const std::string& kind) {
  Make(folder, 30);
  // `n` counts from 1 to ?1 and `latest` holds one row, so joining them gives exactly ?1 rows. The
  // highest id is the pupil's newest task because Make inserts each pupil's days in order.
  constexpr const char* kCounted =
      "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?1), "
      "latest AS (SELECT * FROM tasks WHERE pupil = 'AS' ORDER BY id DESC LIMIT 1) ";
  const char* insert = nullptr;
  int64_t count = 0;
  if (kind == "checks") {
    // `i % 1000` packs all the checks into the first second after the task was shown, about 2000
    // to each millisecond.
    insert =
        "INSERT INTO checks(task_id, at, boxes, is_right) SELECT id, shown_at + i % 1000, '__123', 0 "
        "FROM n, latest";
    count = 2000001;
  } else if (kind == "helps") {
    insert = "INSERT INTO helps(task_id, at) SELECT id, shown_at + i % 1000 FROM n, latest";
    count = 1000000;
  } else if (kind == "moment") {
    // The id is left out, so each copy gets its own while `shown_at` stays the same: only the id
    // can tell their order. The checks of the copied task are not copied.
    insert =
        "INSERT INTO tasks(run_id, pupil, shown_at, addend1, addend2, score, ended_at, outcome, "
        "point_given) SELECT run_id, pupil, shown_at, addend1, addend2, score, ended_at, outcome, "
        "point_given FROM n, latest";
    count = 300000;
  } else {
    // Make has already run by now, so the folder holds the plain 30 days when this is thrown.
    throw std::runtime_error("no such crafted history: " + kind);
  }
  history::Database db(folder + "/" + history::kHistoryFileName, SQLITE_OPEN_READWRITE);
  // The counter's ?1 is the only parameter in all three inserts, so one Bind serves them all. The
  // temporary statement is gone by the end of this line, before the checkpoint runs.
  history::Statement(db, std::string(kCounted) + insert).Bind(1, count).Run();
  db.Execute("PRAGMA wal_checkpoint(TRUNCATE)");
}

// Takes a copy, so the caller's order survives the sort. With 4000 values and a share of 0.99 it
// returns index 3960, the 40th largest; the `min` keeps a share of 1 inside the vector. `values`
// must not be empty.
double Percentile(std::vector<double> values, double share) {
  std::sort(values.begin(), values.end());
  return values[std::min(values.size() - 1, static_cast<size_t>(share * values.size()))];
}

// The calls the lesson makes, at a child's pace sped up; each timed on the calling thread.
void Record(const std::string& folder) {
  const std::string path = folder + "/" + history::kHistoryFileName;
  std::vector<double> call_ms;
  {
    // The block destroys the recorder before the same file is opened again for the second
    // measurement.
    history::BackgroundRecorder recorder(path, "bench", [](const std::string& line) {
      std::fprintf(stderr, "history: %s\n", line.c_str());
    });
    recorder.Start();
    recorder.PupilChosen("AS", true);
    for (int event = 0; event < kRecordedEvents; ++event) {
      const auto start = Clock::now();
      // Four events make one task: shown, checked wrong, checked right, solved. 347 + 285 is 632;
      // 622 is what remains when the carry from the units is forgotten.
      switch (event % 4) {
        case 0:
          recorder.TaskShown(347, 285, 500, history::TaskReason::kDrawn);
          break;
        case 1:
          recorder.Checked("__622", false);
          break;
        case 2:
          recorder.Checked("__632", true);
          break;
        default:
          recorder.TaskSolved(true);
      }
      // Taken before the pause, so the sleep is not part of the call's time.
      call_ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }
  // The same events written on the calling thread: what each would cost without the writer thread.
  std::vector<double> commit_ms;
  history::OpenedForRecording opened = history::OpenForRecording(path);
  history::HistoryWriter writer(*opened.database);
  // The run and the pupil are written first and left untimed, so that the tasks below have both to
  // belong to.
  writer.Write(history::RunStarted{0, "bench"});
  writer.Write(history::PupilChosen{0, "AS", true});
  // Times only the showing of a task, 1000 times, as many as the recorder was given above.
  for (int event = 0; event < kRecordedEvents / 4; ++event) {
    const auto start = Clock::now();
    writer.Write(history::TaskShown{history::NowMs(), 347, 285, 500, history::TaskReason::kDrawn});
    commit_ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  }
  std::printf("record_call_p99_ms %.4f\nrecord_call_max_ms %.4f\ncommit_p99_ms %.4f\n",
              Percentile(call_ms, 0.99), *std::max_element(call_ms.begin(), call_ms.end()),
              Percentile(commit_ms, 0.99));
}

}  // namespace

int main(int argc, char** argv) {
  // `argc` is tested before `argv[1]` is read in each of the three forms. A wrong call returns 2,
  // a failure while running 1.
  const bool make = argc >= 3 && std::strcmp(argv[1], "make") == 0;
  const bool crafted = argc == 4 && std::strcmp(argv[1], "crafted") == 0;
  if (!(make && argc <= 4) && !crafted && !(argc == 3 && std::strcmp(argv[1], "record") == 0)) {
    std::fprintf(stderr,
                 "usage: history_bench make FOLDER [DAYS] | crafted FOLDER checks|helps|moment | "
                 "record FOLDER\n");
    return 2;
  }
  try {
    if (crafted) {
      MakeCrafted(argv[2], argv[3]);
    } else if (make) {
      Make(argv[2], argc == 4 ? std::atoi(argv[3]) : kTenYears);
    } else {
      Record(argv[2]);
    }
  } catch (const std::exception& error) {
    std::fprintf(stderr, "history_bench: %s\n", error.what());
    return 1;
  }
  return 0;
}
