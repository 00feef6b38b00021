// How often the diagnosis names a simulated pupil's key: 1,000 pupils per key after twelve tasks where
// it shows, and pupils with random slips only; then its time on a ten-year history.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "report/Diagnosis.h"
#include "tests/support/SimulatedPupil.h"

namespace {

using simulated::Habit;

constexpr int kPupilsPerRow = 1000;
constexpr int64_t kNowMs = 1'800'000'000'000;
constexpr int64_t kDayMs = 24 * 3600 * 1000;

struct Row {
  const char* key;
  Habit habit;  // the right method: a fact drawn per pupil, or slips only
  bool fact;
  int32_t score;
  int relevant_tasks;
};

struct Counts {
  int right = 0;
  int wrong = 0;
  int nothing = 0;
};

simulated::PupilTraits TraitsFor(const Row& row, double slip_rate, std::mt19937& random) {
  simulated::PupilTraits traits{row.habit, {}, {{simulated::SlipKind::kOtherDigit, slip_rate}}};
  if (row.fact) {
    const int a = std::uniform_int_distribution<int>(1, 8)(random);
    const int b = std::uniform_int_distribution<int>(a, 8)(random);
    traits.unknown_facts[{a, b}] = a + b + (random() % 2 == 0 ? 1 : -1);
  }
  return traits;
}

// Right: exactly the pupil's key (the slip-only pupil's is none); wrong: anything else named.
void Judge(const report::Diagnosis& diagnosis, const simulated::PupilTraits& traits, Counts& counts) {
  std::vector<std::string> named;
  for (const auto& finding : diagnosis.procedures) {
    named.emplace_back(report::ProcedureKey(finding.procedure));
  }
  for (const auto& fact : diagnosis.facts) named.push_back(report::FactKey(fact.smaller, fact.larger));
  std::string expected;
  expected = simulated::Key(traits.habit);
  for (const auto& [sum, result] : traits.unknown_facts)
    expected = report::FactKey(sum.first, sum.second);
  if (expected.empty()) {
    ++(named.empty() ? counts.right : counts.wrong);
  } else if (named.empty()) {
    ++counts.nothing;
  } else {
    ++(named.size() == 1 && named[0] == expected ? counts.right : counts.wrong);
  }
}

void PrintRow(const Row& row, double slip_rate, const Counts& counts) {
  std::printf("%-22s %5d %5.0f%% %6d %7.1f%% %7.1f%% %7.1f%%\n", row.key, row.score, slip_rate * 100,
              row.relevant_tasks, 100.0 * counts.right / kPupilsPerRow,
              100.0 * counts.wrong / kPupilsPerRow, 100.0 * counts.nothing / kPupilsPerRow);
}

void Accuracy() {
  const Row rows[] = {
      {"column-sums-written", Habit::kColumnSumsWritten, false, 0, 12},
      {"carry-ignored", Habit::kCarryIgnored, false, 0, 12},
      {"carry-ignored (units)", Habit::kCarryIgnoredUnitsOnly, false, 0, 12},
      {"final-carry-dropped", Habit::kFinalCarryDropped, false, 0, 12},
      {"final-carry-dropped", Habit::kFinalCarryDropped, false, 12, 12},
      {"tens-written", Habit::kTensWritten, false, 0, 12},
      {"left-to-right", Habit::kLeftToRight, false, 0, 12},
      {"left-to-right (units)", Habit::kLeftToRightUnitsOnly, false, 0, 12},
      {"added-to-every-column", Habit::kAddedToEveryColumn, false, 0, 12},
      {"all-digits-added", Habit::kAllDigitsAdded, false, 0, 12},
      {"misaligned", Habit::kMisaligned, false, 6, 12},
      {"zero", Habit::kZero, false, 12, 12},
      {"zero-as-one", Habit::kZeroAsOne, false, 12, 12},
      {"reversed", Habit::kReversed, false, 0, 12},
      {"carry-invented", Habit::kCarryInvented, false, 0, 12},
      {"shifted (left)", Habit::kShiftedLeft, false, 0, 12},
      {"shifted (right)", Habit::kShiftedRight, false, 0, 12},
      {"fact", Habit::kRight, true, 0, 12},
      {"fact", Habit::kRight, true, 12, 12},
      {"slips only", Habit::kRight, false, 0, 12},
      {"slips only", Habit::kRight, false, 0, 60},
      {"slips only", Habit::kRight, false, 6, 60},
      {"slips only", Habit::kRight, false, 12, 60},
  };
  std::printf("%-22s %5s %6s %6s %8s %8s %8s\n", "key", "score", "slips", "tasks", "right", "wrong",
              "nothing");
  std::mt19937 random(2026);
  for (const Row& row : rows) {
    for (const double slip_rate : {0.0, 0.1}) {
      if (row.habit == Habit::kRight && !row.fact && slip_rate == 0.0) continue;
      Counts counts;
      for (int pupil = 0; pupil < kPupilsPerRow; ++pupil) {
        const simulated::PupilTraits traits = TraitsFor(row, slip_rate, random);
        simulated::SimulatedPupil child(traits, static_cast<uint32_t>(random()));
        const auto tasks = child.PlayRelevant(row.score, row.relevant_tasks, kNowMs - kDayMs);
        Judge(report::Diagnose(tasks, kNowMs), traits, counts);
      }
      PrintRow(row, slip_rate, counts);
    }
  }
}

// Ten years of forty tasks every other day: the recent weeks and the weeks before them are read.
void TenYearTime() {
  simulated::SimulatedPupil child({Habit::kCarryIgnored, {}, {{simulated::SlipKind::kOtherDigit, 0.1}}},
                                  1);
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
  size_t named = 0;
  for (int run = 0; run < 5; ++run) {
    const auto started = std::chrono::steady_clock::now();
    const report::Diagnosis diagnosis = report::Diagnose(tasks, kNowMs);
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - started;
    best_ms = std::min(best_ms, took.count());
    named = diagnosis.procedures.size();
  }
  std::printf("\nten-year history (%zu tasks): diagnosis %.2f ms (best of 5), %zu procedure(s) named\n",
              tasks.size(), best_ms, named);
}

}  // namespace

int main() {
  Accuracy();
  TenYearTime();
  return 0;
}
