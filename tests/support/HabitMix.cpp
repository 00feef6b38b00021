// The habit of one task: the day's or the draw's, each share cut down once the child has learnt.
#include "tests/support/HabitMix.h"

#include <stdexcept>

namespace simulated {
namespace {

constexpr int64_t kDayMs = 24 * 3600 * 1000;
// Shares are written as 0.6 and 0.4; their sum may miss 1 in the last bits.
constexpr double kShareRounding = 1e-9;

bool IsShare(double share) { return share >= 0.0 && share <= 1.0; }

int64_t DayOf(int64_t at_ms) { return at_ms >= 0 ? at_ms / kDayMs : (at_ms + 1) / kDayMs - 1; }

// `shares` as the child uses them now: one of them, or the right method on what they leave.
Habit Drawn(const std::vector<HabitShare>& shares, const std::function<double()>& draw) {
  double total = 0.0;
  for (const HabitShare& use : shares) total += use.share;
  if (total <= 0.0) return Habit::kRight;
  if (shares.size() == 1 && total >= 1.0) return shares.front().habit;
  double below = draw();
  for (const HabitShare& use : shares) {
    if (below < use.share) return use.habit;
    below -= use.share;
  }
  return Habit::kRight;
}

}  // namespace

void CheckMix(const HabitMix& mix, const Learning& learning) {
  double drawn_together = 0.0;
  for (const HabitShare& use : mix.habits) {
    if (!IsShare(use.share)) throw std::invalid_argument("a habit's share of tasks is from 0 to 1");
    drawn_together += use.share;
  }
  if (mix.turns == Turns::kEveryTask && drawn_together > 1.0 + kShareRounding) {
    throw std::invalid_argument("habits drawn for every task share at most all of them");
  }
  if (!IsShare(learning.kept)) throw std::invalid_argument("a learnt habit keeps 0 to 1 of its use");
}

Habit HabitOnTask(const HabitMix& mix, const Learning& learning, int task, int64_t at_ms,
                  const std::function<double()>& draw) {
  if (mix.habits.empty()) return Habit::kRight;
  std::vector<HabitShare> shares = mix.habits;
  if (mix.turns == Turns::kByDay) {
    const auto turns = static_cast<int64_t>(shares.size());
    shares = {shares[static_cast<size_t>(((DayOf(at_ms) % turns) + turns) % turns)]};
  }
  if (task >= learning.tasks_before) {
    for (HabitShare& use : shares) use.share *= learning.kept;
  }
  return Drawn(shares, draw);
}

}  // namespace simulated
