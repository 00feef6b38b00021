// A pupil played by the tests: answers the ladder's tasks by a habit from the literature, with some
// single-digit sums not yet known and slips now and then, and corrects a wrong answer at the second
// check.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "history/TaskRecord.h"
#include "tests/support/PupilHabit.h"
#include "tests/support/PupilSlips.h"
#include "tests/support/SumBoxes.h"

namespace simulated {

struct PupilTraits {
  Habit habit = Habit::kRight;
  UnknownFacts unknown_facts;    // met in every column where their pair of digits comes
  std::vector<SlipModel> slips;  // each drawn on its own for every answer
};

// The five sum boxes of the pupil's answer to first + second by its habit and facts, slips aside.
std::string SteadyAnswer(const PupilTraits& traits, int32_t first, int32_t second);

// Whether the pupil's habit and facts make its answer to first + second differ from the right sum:
// the task shows them. A pupil with neither can go wrong only by slips, so every task can show those.
bool Shows(const PupilTraits& traits, int32_t first, int32_t second);

class SimulatedPupil {
 public:
  // Throws std::invalid_argument for a slip rate outside 0..kMaxSlipRate.
  SimulatedPupil(PupilTraits traits, uint32_t seed);

  // The five sum boxes the pupil fills at the first check, "__125".
  std::string FirstAnswer(int32_t first, int32_t second);
  // The task as the history keeps it: shown at `at_ms`, the first answer checked, and when it was
  // wrong the right one checked next.
  history::TaskRecord Answer(int32_t first, int32_t second, int32_t score, int64_t at_ms);
  // A task the ladder draws at `score`.
  std::pair<int32_t, int32_t> DrawTask(int32_t score);
  // `count` ladder tasks at `score`, one a minute from `start_ms`.
  std::vector<history::TaskRecord> Play(int32_t score, int count, int64_t start_ms);
  // Ladder tasks at `score`, one a minute from `start_ms`, until `relevant` of them showed the
  // pupil's habit or facts (see Shows). Throws std::runtime_error when the ladder at `score` does not
  // give that many in a long lifetime of tasks.
  std::vector<history::TaskRecord> PlayRelevant(int32_t score, int relevant, int64_t start_ms);

  // Ladder tasks at `score`, one a minute from `start_ms`, until each of `sums` came `times` times
  // in a column where both addends have a digit.
  using DigitSum = std::pair<int, int>;
  std::vector<history::TaskRecord> PlayUntilMet(int32_t score, const std::vector<DigitSum>& sums,
                                                int times, int64_t start_ms);

  const PupilTraits& traits() const { return traits_; }

 private:
  int Next(int count);

  PupilTraits traits_;
  std::mt19937 random_;
};

// Whether some column of first + second adds the two digits of `sum`, in either order.
bool AddsInAColumn(int32_t first, int32_t second, SimulatedPupil::DigitSum sum);

}  // namespace simulated
