// How a child keeps to its ways of adding from task to task: a habit on part of the tasks that call
// for it, two habits mixed or taken in turn by day, and a habit dropped as the child learns.
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

#include "tests/support/PupilHabit.h"

namespace simulated {

struct HabitShare {
  Habit habit = Habit::kRight;
  double share = 1.0;  // of the tasks the habit is used on, 0 to 1; the right method on the rest
};

enum class Turns : uint8_t {
  kEveryTask,  // each task, the child's own draw takes one habit by its share, or the right method
  kByDay,      // one habit a day, in turn by the day of the task's time, on its share of that day
};

struct HabitMix {
  std::vector<HabitShare> habits;
  Turns turns = Turns::kEveryTask;
};

// A child who learns: its first `tasks_before` tasks by its habits as they are, and after them each
// habit on `kept` of its former share: 0 once learnt, between 0 and 1 while it fades.
struct Learning {
  int tasks_before = std::numeric_limits<int>::max();
  double kept = 0.0;
};

// Throws std::invalid_argument for a share or `kept` outside 0..1, or shares drawn for every task
// that add up to more than all of them.
void CheckMix(const HabitMix& mix, const Learning& learning);

// The way the child adds by on its task number `task` (from 0), shown at `at_ms`. `draw` gives a
// number in [0, 1) and is called only when the shares leave the way open.
Habit HabitOnTask(const HabitMix& mix, const Learning& learning, int task, int64_t at_ms,
                  const std::function<double()>& draw);

}  // namespace simulated
