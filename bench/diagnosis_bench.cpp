// How often the diagnosis names a simulated pupil's cause: 1,000 pupils per row, written from the
// research, not from the diagnosis; then its time on a ten-year history.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "tests/support/PupilVerdict.h"
#include "tests/support/SimulatedPupil.h"

namespace {

using simulated::Habit;
using simulated::SlipKind;

// Also the divisor of the shares PrintRow prints, so one pupil more or less moves a share by 0.1%.
constexpr int kPupilsPerRow = 1000;
// A fixed moment instead of the clock, so the age of the simulated tasks is the same on whatever
// day the bench runs.
constexpr int64_t kNowMs = 1'800'000'000'000;
// Held in 64 bits because day counts are multiplied by it: 25 days of milliseconds already
// overflow a 32-bit int.
constexpr int64_t kDayMs = 24 * 3600 * 1000;

// First answers the habit itself gets wrong (slips aside): the pupils the goal is about.
int ShowingAnswers(const std::vector<history::TaskRecord>& tasks, const simulated::PupilTraits& traits) {
  return static_cast<int>(
      std::count_if(tasks.begin(), tasks.end(), [&](const history::TaskRecord& task) {
        return simulated::Shows(traits, task.addend1, task.addend2);
      }));
}

// First answers the pupil got wrong, by what it did (a slip-only pupil: each slip that showed).
int WrongFirstAnswers(const simulated::SimulatedPupil& child) {
  return static_cast<int>(
      std::count_if(child.truths().begin(), child.truths().end(),
                    [](const simulated::TaskTruth& truth) { return truth.shows || truth.slipped; }));
}

struct HabitRow {
  Habit habit;
  int32_t score;
  int tasks;
};

void Procedures() {
  const HabitRow rows[] = {
      {Habit::kColumnSumsWritten, 2, 30},
      {Habit::kCarryIgnored, 2, 30},
      {Habit::kCarryIgnoredUnitsOnly, 2, 30},
      {Habit::kFinalCarryDropped, 2, 30},
      {Habit::kTensWritten, 2, 30},
      {Habit::kLeftToRight, 2, 30},
      {Habit::kLeftToRightUnitsOnly, 2, 30},
      {Habit::kAddedToEveryColumn, 2, 60},
      {Habit::kAllDigitsAdded, 2, 60},
      {Habit::kMisaligned, 2, 60},
      {Habit::kZero, 10, 30},
      {Habit::kZeroAsOne, 10, 30},
      {Habit::kReversed, 2, 30},
      {Habit::kCarryInvented, 2, 30},
      {Habit::kShiftedLeft, 2, 30},
      {Habit::kShiftedRight, 2, 30},
  };
  std::printf("%-26s %5s %5s %9s %9s %9s %9s\n", "habit (10 % slips)", "score", "tasks", ">=4 shown",
              "named", "other", "too few");
  std::mt19937 seeds(2026);
  for (const HabitRow& row : rows) {
    const std::string key(simulated::Key(row.habit));
    int eligible = 0;
    int named = 0;
    int other = 0;
    int too_few = 0;
    for (int pupil = 0; pupil < kPupilsPerRow; ++pupil) {
      const simulated::PupilTraits traits{row.habit, {}, simulated::EveryKindOfSlip(0.1)};
      simulated::SimulatedPupil child(traits, seeds());
      const auto tasks = child.Play(row.score, row.tasks, kNowMs - kDayMs);
      const verdict::Verdict found = verdict::Diagnosed(tasks, kNowMs);
      const bool shows = ShowingAnswers(tasks, traits) >= 4;
      eligible += shows ? 1 : 0;
      named += shows && found.main_key == key ? 1 : 0;
      other += !found.Named().empty() && found.main_key != key ? 1 : 0;
      too_few += found.too_early ? 1 : 0;
    }
    std::printf("%-26s %5d %5d %9d %8.1f%% %8.1f%% %8.1f%%\n", key.c_str(), row.score, row.tasks,
                eligible, 100.0 * named / std::max(eligible, 1), 100.0 * other / kPupilsPerRow,
                100.0 * too_few / kPupilsPerRow);
  }
}

// Two sums always given the same wrong result: named by the time each came three times.
void Facts() {
  std::mt19937 seeds(7);
  for (const double rate : {0.0, 0.1}) {
    int right = 0;
    int procedure = 0;
    for (int pupil = 0; pupil < kPupilsPerRow; ++pupil) {
      simulated::SimulatedPupil child(
          {Habit::kRight, {{{7, 8}, 14}, {{6, 8}, 13}}, simulated::EveryKindOfSlip(rate)}, seeds());
      const auto tasks = child.PlayUntilMet(2, {{7, 8}, {6, 8}}, 3, kNowMs - kDayMs);
      const verdict::Verdict found = verdict::Diagnosed(tasks, kNowMs);
      procedure += found.habits.empty() ? 0 : 1;
      const bool both =
          found.facts.size() == 2 &&
          std::all_of(found.facts.begin(), found.facts.end(), [](const auto& fact) {
            return (fact.key == "7+8" && fact.result == 14) || (fact.key == "6+8" && fact.result == 13);
          });
      right += both ? 1 : 0;
    }
    std::printf(
        "facts 7+8 and 6+8, %2.0f %% slips, each met 3 times: both named %.1f%%, a procedure %.1f%%\n",
        rate * 100, 100.0 * right / kPupilsPerRow, 100.0 * procedure / kPupilsPerRow);
  }
}

// A child who only slips: nothing but slips or too-few-answers, and no kind of task its mistakes
// gather on (the goal: 98 % without one).
void SlipsOnly() {
  std::mt19937 seeds(11);
  for (const int tasks : {60, 3}) {
    for (const double rate : {0.1, 0.34}) {
      for (const int32_t score : {2, 12}) {
        int fine = 0;
        int slips = 0;
        int one_wrong = 0;
        int one_wrong_too_few = 0;
        int gathered = 0;
        for (int pupil = 0; pupil < kPupilsPerRow; ++pupil) {
          simulated::SimulatedPupil child({Habit::kRight, {}, simulated::EveryKindOfSlip(rate)},
                                          seeds());
          const verdict::Verdict found =
              verdict::Diagnosed(child.Play(score, tasks, kNowMs - kDayMs), kNowMs);
          fine += found.Named().empty() ? 1 : 0;
          slips += found.slips ? 1 : 0;
          gathered += found.where.empty() ? 0 : 1;
          if (WrongFirstAnswers(child) == 1) {
            ++one_wrong;
            one_wrong_too_few += found.too_early ? 1 : 0;
          }
        }
        std::printf(
            "slips only, %2d tasks, %2.0f %%, score %2d: slips or too few %.1f%% (slips %.1f%%), no "
            "where- %.1f%%",
            tasks, rate * 100, score, 100.0 * fine / kPupilsPerRow, 100.0 * slips / kPupilsPerRow,
            100.0 * (kPupilsPerRow - gathered) / kPupilsPerRow);
        if (tasks == 3)
          std::printf("; one wrong: %d pupils, too few for %d", one_wrong, one_wrong_too_few);
        std::printf("\n");
      }
    }
  }
}

// Ten years of forty tasks every other day: the recent weeks and the weeks before them are read.
void TenYearTime() {
  simulated::SimulatedPupil child({Habit::kCarryIgnored, {}, simulated::EveryKindOfSlip(0.1)}, 1);
  std::vector<history::TaskRecord> tasks;
  const int64_t start_ms = kNowMs - 3650 * kDayMs;
  for (int day = 0; day < 3650; day += 2) {
    for (int task = 0; task < 40; ++task) {
      const auto [first, second] = child.DrawTask(12);
      tasks.push_back(child.Answer(first, second, 12, start_ms + day * kDayMs + task * 60000));
    }
  }
  // The best of five: the machine is shared, and the slower runs measure the others.
  double best_ms = 1e9;
  std::string named;
  for (int run = 0; run < 5; ++run) {
    const auto started = std::chrono::steady_clock::now();
    const verdict::Verdict found = verdict::Diagnosed(tasks, kNowMs);
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - started;
    best_ms = std::min(best_ms, took.count());
    named = found.main_key;
  }
  std::printf("\nten-year history (%zu tasks): diagnosis %.2f ms (best of 5), named %s\n", tasks.size(),
              best_ms, named.c_str());
}

}  // namespace

int main() {
  Procedures();
  Facts();
  SlipsOnly();
  TenYearTime();
  return 0;
}
