// Writes a synthetic history of ten years of daily use (2 pupils x 40 tasks x 3650 days) for the
// report's benchmark, through SQL in one transaction: the writer's one transaction per event would
// take minutes for 300,000 tasks.
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <random>
#include <string>

#include "history/Database.h"
#include "history/HistoryFile.h"
#include "history/MistakeKind.h"

namespace {

constexpr int kDays = 3650;
constexpr int kTasksPerDay = 40;
// Being 64-bit, it keeps products such as day * kDayMs in 64 bits: ten years are about
// 315,000,000,000 ms, far past the range of an int.
constexpr int64_t kDayMs = 24LL * 3600 * 1000;

// Right-aligns the digits, filling with blank boxes on the left. The sum must not have more digits
// than there are boxes, or the unsigned subtraction wraps round; the sums made here run from 20 to
// 1798.
std::string Boxes(int32_t sum) {
  const std::string digits = std::to_string(sum);
  return std::string(history::kSumBoxes - digits.size(), history::kBlankBox) + digits;
}

// Statements prepared once and reused for every row. Run clears the bindings, so each row must
// bind all its values anew.
struct Inserts {
  explicit Inserts(history::Database& database)
      : run(database,
            "INSERT INTO runs(started_at, ended_at, version, pupil, score_file_read) "
            "VALUES (?1, ?2, 'bench', ?3, 1)"),
        task(database,
             "INSERT INTO tasks(run_id, pupil, shown_at, addend1, addend2, score, ended_at, "
             "outcome, point_given) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)"),
        check(database,
              "INSERT INTO checks(task_id, at, boxes, is_right, kinds) VALUES (?1, ?2, ?3, ?4, ?5)"),
        help(database, "INSERT INTO helps(task_id, at) VALUES (?1, ?2)") {}
  history::Statement run, task, check, help;
};

void AddCheck(Inserts& inserts, int64_t task, int64_t at, int32_t a, int32_t b,
              const std::string& boxes) {
  // Compared as padded text, so blanks must match too.
  const bool right = boxes == Boxes(a + b);
  inserts.check.Bind(1, task).Bind(2, at).Bind(3, boxes).Bind(4, int64_t{right});
  if (right) {
    inserts.check.BindNull(5);
  } else {
    inserts.check.Bind(5, history::KindLetters(history::KindsOfColumns(a, b, boxes)));
  }
  inserts.check.Run();
}

// One day of one pupil: a run at five in the afternoon, forty tasks of every outcome.
void AddDay(history::Database& database, Inserts& inserts, std::mt19937& random, const char* pupil,
            int64_t start, int32_t score) {
  inserts.run.Bind(1, start).Bind(2, start + kTasksPerDay * 40000).Bind(3, pupil).Run();
  // Read at once, as the next insert into any table replaces it.
  const int64_t run = database.LastInsertId();
  for (int i = 0; i < kTasksPerDay; ++i) {
    const int64_t shown = start + i * 40000;
    const int32_t a = 10 + static_cast<int32_t>(random() % 890);
    const int32_t b = 10 + static_cast<int32_t>(random() % 890);
    // Of 20 rolls, 0-13 are first-try (70 %), 14-16 after-mistake (15 %), 17-18 with-help (10 %)
    // and 19 left (5 %).
    const int roll = static_cast<int>(random() % 20);
    const char* outcome = roll < 14   ? "first-try"
                          : roll < 17 ? "after-mistake"
                          : roll < 19 ? "with-help"
                                      : "left";
    inserts.task.Bind(1, run).Bind(2, pupil).Bind(3, shown).Bind(4, int64_t{a}).Bind(5, int64_t{b});
    inserts.task.Bind(6, int64_t{score})
        .Bind(7, shown + 30000)
        .Bind(8, outcome)
        .Bind(9, int64_t{roll < 17});
    inserts.task.Run();
    const int64_t task = database.LastInsertId();
    std::string wrong = Boxes(a + b);
    // Lowers the tens digit by one, with 0 turning into 9: 512 becomes 502, and 1204 becomes 1294.
    // That box is never blank, as the sum is at least 20.
    wrong[history::kSumBoxes - 2] =
        static_cast<char>('0' + (wrong[history::kSumBoxes - 2] - '0' + 9) % 10);
    if (roll >= 14 && roll < 17) AddCheck(inserts, task, shown + 10000, a, b, wrong);
    if (roll >= 17 && roll < 19) inserts.help.Bind(1, task).Bind(2, shown + 5000).Run();
    // Every task ends on a check, which is wrong only for a task that was left.
    AddCheck(inserts, task, shown + 20000, a, b, roll == 19 ? wrong : Boxes(a + b));
  }
}

}  // namespace

// Usage: synthetic_history FILE (a new file; the history ends today).
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: synthetic_history FILE\n");
    return 2;
  }
  std::remove(argv[1]);
  history::OpenedForRecording opened = history::OpenForRecording(argv[1]);
  history::Database& database = *opened.database;
  // Preparing needs the tables to exist already. Declared after the opened history, so the
  // statements are finalized before it closes.
  Inserts inserts(database);
  // The fixed seed gives the same tasks and outcomes each time; only the dates move.
  std::mt19937 random(19);
  const int64_t now = static_cast<int64_t>(std::time(nullptr)) * 1000;
  // 17:00 UTC on the first day; the last, day 3649, falls two days before the current UTC date.
  const int64_t first_day = (now / kDayMs - kDays + 1) * kDayMs + 17 * 3600 * 1000LL - 2 * kDayMs;
  database.Execute("BEGIN");
  for (int day = 0; day < kDays; ++day) {
    // Scores go 0, 3, 6, then jump to 18 and grow by one a day.
    const int32_t score = day < 3 ? day * 3 : 15 + day;
    AddDay(database, inserts, random, "AS", first_day + day * kDayMs, score);
    AddDay(database, inserts, random, "ES", first_day + day * kDayMs + 3600 * 1000, score / 2);
  }
  database.Execute("COMMIT");
  return 0;
}
