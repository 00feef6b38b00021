// The simulated pupil: its habit's answer in the five boxes, then each of its slips by its own
// chance; the ladder's tasks drawn as the lesson draws them.
#include "tests/support/SimulatedPupil.h"

#include <algorithm>
#include <stdexcept>

#include "history/MistakeKind.h"
#include "lesson/LadderDraw.h"

namespace simulated {
namespace {

constexpr int64_t kMinuteMs = 60000;
constexpr int64_t kDayMs = 24 * 60 * kMinuteMs;
// The second check comes 40 seconds after the task is shown, still before the next task a minute
// later, so the times of tasks played in a row never overlap.
constexpr int64_t kCheckAfterMs = 20000;
// A child plays a few thousand tasks in its years with the program; a habit that never shows in far
// more than that at one score cannot be shown by playing.
constexpr size_t kMostTasksPlayed = 20000;

void CheckRates(const std::vector<SlipModel>& slips) {
  for (const SlipModel& slip : slips) {
    // Written as a negated range so that NaN, for which both comparisons are false, is refused
    // too.
    if (!(slip.rate >= 0.0 && slip.rate <= kMaxSlipRate)) {
      throw std::invalid_argument("a slip rate is a share of answers from 0 to " +
                                  std::to_string(kMaxSlipRate));
    }
  }
}

void CheckTraits(const PupilTraits& traits) {
  CheckRates(traits.slips);
  CheckMix(traits.mix, traits.learning);
  // A `habit` left at kRight counts as not given, so a mix may stand beside it.
  if (traits.habit != Habit::kRight && !traits.mix.habits.empty()) {
    throw std::invalid_argument("a pupil adds by its one habit or by its mix, not by both");
  }
}

// The pupil's habits as a mix: its one habit on every task when it has no mix.
HabitMix MixOf(const PupilTraits& traits) {
  // The result always holds at least one habit, which SteadyAnswer needs when it takes the front
  // one.
  if (!traits.mix.habits.empty()) return traits.mix;
  return {{{traits.habit, 1.0}}, Turns::kEveryTask};
}

// Passing empty facts gives what the habit writes alone; FirstAnswer uses this to tell the habit's
// part from the facts' part.
std::string SteadyBoxes(Habit habit, const UnknownFacts& facts, int32_t first, int32_t second) {
  return Boxes(Written(habit, facts, first, second));
}

// Adding right is no habit here, and neither is one with a share of 0. Unknown facts are enough by
// themselves.
bool HasHabitOrFacts(const PupilTraits& traits) {
  const HabitMix mix = MixOf(traits);
  return !traits.unknown_facts.empty() ||
         std::any_of(mix.habits.begin(), mix.habits.end(),
                     [](const HabitShare& use) { return use.habit != Habit::kRight && use.share > 0; });
}

}  // namespace

std::string SteadyAnswer(const PupilTraits& traits, int32_t first, int32_t second) {
  return SteadyBoxes(MixOf(traits).habits.front().habit, traits.unknown_facts, first, second);
}

// This asks what could show under any habit of the mix. Which habit the pupil really takes on a
// task is drawn only in FirstAnswer and kept in its TaskTruth.
bool Shows(const PupilTraits& traits, int32_t first, int32_t second) {
  if (!HasHabitOrFacts(traits)) return true;
  const std::string right = Boxes(first + second);
  const HabitMix mix = MixOf(traits);
  return std::any_of(mix.habits.begin(), mix.habits.end(), [&](const HabitShare& use) {
    return SteadyBoxes(use.habit, traits.unknown_facts, first, second) != right;
  });
}

SimulatedPupil::SimulatedPupil(PupilTraits traits, uint32_t seed)
    : traits_(std::move(traits)), random_(seed) {
  // The check reads the member, since the parameter has been moved from by now.
  CheckTraits(traits_);
}

// Both ends of the distribution are included, so the result runs from 0 to count - 1 and `count`
// must be at least 1.
int SimulatedPupil::Next(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }

double SimulatedPupil::Draw() { return std::uniform_real_distribution<double>(0.0, 1.0)(random_); }

std::string SimulatedPupil::FirstAnswer(int32_t first, int32_t second, int64_t at_ms) {
  TaskTruth truth;
  // The size of truths_ is the number of this task, counted from 0, so the truth may be added only
  // after the habit is chosen. The habit's draws come before those of the slips, all from one
  // generator; another order would change every seeded pupil.
  truth.habit = HabitOnTask(MixOf(traits_), traits_.learning, static_cast<int>(truths_.size()), at_ms,
                            [this] { return Draw(); });
  const std::string right = Boxes(first + second);
  const std::string by_habit = SteadyBoxes(truth.habit, {}, first, second);
  const std::string steady = SteadyBoxes(truth.habit, traits_.unknown_facts, first, second);
  std::string boxes = steady;
  for (const SlipModel& slip : traits_.slips) {
    // Each slip has its own draw, whether or not an earlier one struck, so several can pile up on
    // one answer. Draws start at 0 and the comparison is strict, so a rate of 0 never slips.
    if (Draw() < slip.rate) boxes = Slipped(slip.kind, std::move(boxes), random_);
  }
  truth.habit_wrong = by_habit != right;
  truth.facts_changed = steady != by_habit;
  truth.shows = steady != right;
  // Compares the finished boxes, not the draws: a swap of two equal digits leaves this false.
  truth.slipped = boxes != steady;
  truths_.push_back(truth);
  return boxes;
}

history::TaskRecord SimulatedPupil::Answer(int32_t first, int32_t second, int32_t score, int64_t at_ms) {
  history::TaskRecord task;
  task.shown_at = at_ms;
  task.addend1 = first;
  task.addend2 = second;
  task.score = score;
  const std::string right = Boxes(first + second);
  // FirstAnswer runs once, as the list is built, and adds one truth. A right first answer ends the
  // loop after one check; a wrong one is followed by the right boxes, so the last check is always
  // right.
  for (const std::string& boxes : {FirstAnswer(first, second, at_ms), right}) {
    const bool is_right = boxes == right;
    // The check is not yet in the list, hence the + 1: the first falls at 20000 ms after the task
    // is shown, the second at 40000 ms.
    const int64_t checked_at = at_ms + kCheckAfterMs * static_cast<int64_t>(task.checks.size() + 1);
    task.checks.push_back({checked_at, boxes, is_right, history::KindsOfColumns(first, second, boxes)});
    if (is_right) break;
  }
  task.outcome = task.checks.size() == 1 ? history::Outcome::kFirstTry : history::Outcome::kAfterMistake;
  task.ended_at = task.checks.back().at;
  task.point_given = true;
  return task;
}

// The ladder draws from the pupil's own generator, so tasks, habits and slips share one random
// stream and a seed fixes the whole play.
std::pair<int32_t, int32_t> SimulatedPupil::DrawTask(int32_t score) {
  auto next = [this](int count) { return Next(count); };
  return ladder::DrawTask(score, next);
}

std::vector<history::TaskRecord> SimulatedPupil::Play(int32_t score, int count, int64_t start_ms) {
  std::vector<history::TaskRecord> tasks;
  while (static_cast<int>(tasks.size()) < count) {
    const auto [first, second] = DrawTask(score);
    tasks.push_back(
        Answer(first, second, score, start_ms + kMinuteMs * static_cast<int64_t>(tasks.size())));
  }
  return tasks;
}

std::vector<history::TaskRecord> SimulatedPupil::PlayOnDays(int32_t score, int days, int per_day,
                                                            int64_t first_day_ms) {
  std::vector<history::TaskRecord> tasks;
  for (int day = 0; day < days; ++day) {
    // Play counts its minutes from 0 again on each call, so every day starts at the same offset.
    // Days are steps of 24 hours; more than 1440 tasks a day would run into the next one.
    for (const history::TaskRecord& task : Play(score, per_day, first_day_ms + kDayMs * day)) {
      tasks.push_back(task);
    }
  }
  return tasks;
}

std::vector<history::TaskRecord> SimulatedPupil::PlayRelevant(int32_t score, int relevant,
                                                              int64_t start_ms) {
  const bool any_task = !HasHabitOrFacts(traits_);
  std::vector<history::TaskRecord> tasks;
  for (int shown = 0; shown < relevant;) {
    // Tested before each draw, so at most 20000 tasks are played before giving up.
    if (tasks.size() >= kMostTasksPlayed) {
      throw std::runtime_error("the ladder at score " + std::to_string(score) +
                               " gives no task that shows this pupil's habit");
    }
    const auto [first, second] = DrawTask(score);
    tasks.push_back(
        Answer(first, second, score, start_ms + kMinuteMs * static_cast<int64_t>(tasks.size())));
    // The last truth belongs to the task just answered, so this must follow Answer. Its `shows`
    // leaves slips out: an answer wrong by a slip alone does not count unless the pupil has
    // neither habit nor facts.
    if (any_task || truths_.back().shows) ++shown;
  }
  return tasks;
}

std::vector<history::TaskRecord> SimulatedPupil::PlayUntilMet(int32_t score,
                                                              const std::vector<DigitSum>& sums,
                                                              int times, int64_t start_ms) {
  std::vector<int> met(sums.size(), 0);
  std::vector<history::TaskRecord> tasks;
  // With no sums, or `times` of 0, no task is played. The loop has no limit of its own, so each
  // sum must be one the ladder can give at `score`.
  while (std::any_of(met.begin(), met.end(), [times](int count) { return count < times; })) {
    const auto [first, second] = DrawTask(score);
    // A task counts once for a sum however many of its columns hold it: 77 + 88 adds one to the
    // count of 7+8.
    for (size_t i = 0; i < sums.size(); ++i) met[i] += AddsInAColumn(first, second, sums[i]) ? 1 : 0;
    tasks.push_back(
        Answer(first, second, score, start_ms + kMinuteMs * static_cast<int64_t>(tasks.size())));
  }
  return tasks;
}

// Goes from the units up and stops when either number has no digits left, so 38 + 5 is looked at
// only in the units. Carries are left out: 47 + 38 meets 8+7 in the units and 4+3 in the tens, not
// 4+4.
bool AddsInAColumn(int32_t first, int32_t second, SimulatedPupil::DigitSum sum) {
  for (; first > 0 && second > 0; first /= 10, second /= 10) {
    const int a = first % 10;
    const int b = second % 10;
    if (std::min(a, b) == std::min(sum.first, sum.second) &&
        std::max(a, b) == std::max(sum.first, sum.second))
      return true;
  }
  return false;
}

}  // namespace simulated
