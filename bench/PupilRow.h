// One row of the pupil benchmark: many simulated pupils of one kind, each played and diagnosed once,
// and the shares of them the diagnosis names rightly, wrongly, as slips, too early or gone.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "bench/DiagnosisOutcome.h"
#include "history/TaskRecord.h"
#include "tests/support/SimulatedPupil.h"

namespace bench {

inline constexpr int kPupilsPerRow = 1000;
inline constexpr int64_t kNowMs = 1'800'000'000'000;
inline constexpr int64_t kDayMs = 24 * 3600 * 1000;

// A pupil's tasks and the truth of each, as it played them.
struct Played {
  std::vector<history::TaskRecord> tasks;
  std::vector<simulated::TaskTruth> truths;
};

// A share of the pupils (or of the eligible ones) for whom something holds of the diagnosis.
struct Measure {
  std::string label;
  std::function<bool(const Outcome&)> holds;
  bool of_eligible = false;
};

struct Row {
  std::string name;
  std::string goal;  // what the diagnosis should reach on it, in the shares printed
  Expected expected;
  std::function<Played(uint32_t seed)> play;
  // The pupils "named right" is counted of: those whose answers show their causes enough.
  std::function<bool(const Played&)> eligible;
  std::vector<Measure> measures;
};

void PrintRowHeader();
// Plays and diagnoses the row's pupils, seeded one after another from `seeds`, and prints its line.
void RunRow(const Row& row, uint32_t seeds);

// `traits` played by `play` from a fresh pupil seeded `seed`.
Played PlayPupil(
    const simulated::PupilTraits& traits, uint32_t seed,
    const std::function<std::vector<history::TaskRecord>(simulated::SimulatedPupil&)>& play);

// First answers that `habit` made wrong, with no slip over them: what the habit itself wrote.
int WrittenByHabit(const Played& played, simulated::Habit habit);
// First answers an unknown sum changed, with no slip over them.
int WrittenByFacts(const Played& played);

}  // namespace bench
