// A pupil played by the tests: answers the ladder's tasks by a habit from the literature (or several,
// each on its share of the tasks, for a while), with some single-digit sums not yet known and slips
// now and then, and corrects a wrong answer at the second check.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "history/TaskRecord.h"
#include "tests/support/HabitMix.h"
#include "tests/support/PupilHabit.h"
#include "tests/support/PupilSlips.h"
#include "tests/support/SumBoxes.h"

namespace simulated {

struct PupilTraits {
  PupilTraits() = default;
  // Most pupils keep to one habit on every task; the rest are given their mix and learning.
  PupilTraits(Habit habit, UnknownFacts unknown_facts, std::vector<SlipModel> slips, HabitMix mix = {},
              Learning learning = {})
      : habit(habit),
        unknown_facts(std::move(unknown_facts)),
        slips(std::move(slips)),
        mix(std::move(mix)),
        learning(learning) {}

  Habit habit = Habit::kRight;   // on every task, unless `mix` holds the pupil's habits
  UnknownFacts unknown_facts;    // met in every column where their pair of digits comes
  std::vector<SlipModel> slips;  // each drawn on its own for every answer
  HabitMix mix;                  // in place of `habit`: habits on shares of the tasks
  Learning learning;             // when the habits give way
};

// The five sum boxes of the pupil's answer to first + second by its first habit and its facts, slips
// aside.
std::string SteadyAnswer(const PupilTraits& traits, int32_t first, int32_t second);

// Whether one of the pupil's habits, or its facts, make its answer to first + second differ from the
// right sum: the task can show them. A pupil with neither can go wrong only by slips, so every task
// can show those.
bool Shows(const PupilTraits& traits, int32_t first, int32_t second);

// What the pupil did on one task, which its record does not show: the habit it took, and what made
// its first answer differ from the right sum.
struct TaskTruth {
  Habit habit = Habit::kRight;
  bool habit_wrong = false;    // the habit alone writes something other than the right sum
  bool facts_changed = false;  // a sum the pupil does not know changed what the habit writes
  bool shows = false;          // the habit with the facts writes something other than the right sum
  bool slipped = false;        // a slip changed the answer
};

class SimulatedPupil {
 public:
  // Throws std::invalid_argument for a slip rate outside 0..kMaxSlipRate, a mix that CheckMix
  // refuses, or both a `habit` and a `mix`.
  SimulatedPupil(PupilTraits traits, uint32_t seed);

  // The five sum boxes the pupil fills at the first check, "__125", on a task shown at `at_ms` (the
  // day a habit taken by day is chosen by). Each call is one more task the pupil has done.
  std::string FirstAnswer(int32_t first, int32_t second, int64_t at_ms = 0);
  // The task as the history keeps it: shown at `at_ms`, the first answer checked, and when it was
  // wrong the right one checked next.
  history::TaskRecord Answer(int32_t first, int32_t second, int32_t score, int64_t at_ms);
  // A task the ladder draws at `score`.
  std::pair<int32_t, int32_t> DrawTask(int32_t score);
  // `count` ladder tasks at `score`, one a minute from `start_ms`.
  std::vector<history::TaskRecord> Play(int32_t score, int count, int64_t start_ms);
  // `per_day` ladder tasks at `score` on each of `days` days, one a minute from `first_day_ms` and
  // from the same time each later day.
  std::vector<history::TaskRecord> PlayOnDays(int32_t score, int days, int per_day,
                                              int64_t first_day_ms);
  // Ladder tasks at `score`, one a minute from `start_ms`, until in `relevant` of them the pupil's
  // habit or facts made the answer wrong (for a pupil with neither: any task). Throws
  // std::runtime_error when the ladder at `score` does not give that many in a long lifetime of
  // tasks.
  std::vector<history::TaskRecord> PlayRelevant(int32_t score, int relevant, int64_t start_ms);

  // Ladder tasks at `score`, one a minute from `start_ms`, until each of `sums` came `times` times
  // in a column where both addends have a digit.
  using DigitSum = std::pair<int, int>;
  std::vector<history::TaskRecord> PlayUntilMet(int32_t score, const std::vector<DigitSum>& sums,
                                                int times, int64_t start_ms);

  const PupilTraits& traits() const { return traits_; }
  // One for every first answer the pupil gave, in order.
  const std::vector<TaskTruth>& truths() const { return truths_; }

 private:
  int Next(int count);
  double Draw();

  PupilTraits traits_;
  std::mt19937 random_;
  std::vector<TaskTruth> truths_;
};

// Whether some column of first + second adds the two digits of `sum`, in either order.
bool AddsInAColumn(int32_t first, int32_t second, SimulatedPupil::DigitSum sum);

}  // namespace simulated
