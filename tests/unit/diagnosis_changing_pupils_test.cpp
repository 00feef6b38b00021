// The diagnosis held against children who change, as the research describes them and the simulated
// pupils play them: a habit on part of its tasks, a habit no row describes, a habit beside a sum not
// yet known, two habits by day, a child who learns, counting on, slips alone; and the telling tasks
// as an interview that never asks an answered task again and fits the child's rung.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/PupilVerdict.h"
#include "tests/support/SimulatedPupil.h"

namespace {

using simulated::Habit;
using simulated::HabitMix;
using simulated::PupilTraits;
using simulated::SimulatedPupil;
using simulated::SlipKind;

constexpr int64_t kNowMs = 1'800'000'000'000;
constexpr int64_t kDayMs = 24 * 3600 * 1000;
constexpr uint32_t kSeeds = 10;
// Of the seeds, this many at least must come out as the row says.
constexpr int kRightAtLeast = 9;

PupilTraits Mixed(HabitMix mix, simulated::UnknownFacts facts = {}, simulated::Learning learning = {}) {
  return {Habit::kRight, std::move(facts), simulated::EveryKindOfSlip(0.05), std::move(mix), learning};
}

using Play = std::function<std::vector<history::TaskRecord>(SimulatedPupil&)>;

Play Tasks(int32_t score, int count) {
  return [=](SimulatedPupil& child) { return child.Play(score, count, kNowMs - kDayMs); };
}

Play Days(int days, int per_day) {
  return
      [=](SimulatedPupil& child) { return child.PlayOnDays(2, days, per_day, kNowMs - kDayMs * days); };
}

// Every cause named, by the page's keys, each sum by its own ("7+8"), in order.
std::vector<std::string> Named(const verdict::Verdict& found) {
  std::vector<std::string> keys = found.Named();
  std::sort(keys.begin(), keys.end());
  return keys;
}

struct ChangingCase {
  const char* what;
  PupilTraits traits;
  Play play;
  std::vector<std::string> named;  // sorted: exactly these, nothing else
  std::vector<std::string> gone;
};

class ChangingPupilTest : public testing::TestWithParam<ChangingCase> {};

TEST_P(ChangingPupilTest, NamesWhatTheChildDoesNowAndWhatHasGone) {
  const ChangingCase& row = GetParam();
  int right = 0;
  std::string missed;
  for (uint32_t seed = 1; seed <= kSeeds; ++seed) {
    SimulatedPupil child(row.traits, seed);
    const verdict::Verdict found = verdict::Diagnosed(row.play(child), kNowMs);
    if (Named(found) == row.named && found.gone == row.gone) {
      ++right;
      continue;
    }
    missed += "\nseed " + std::to_string(seed) + ": named";
    for (const std::string& key : Named(found)) missed += " " + key;
    missed += ", first key " + found.main_key;
  }
  EXPECT_GE(right, kRightAtLeast) << row.what << missed;
}

// The faults once measured, one row each: once called slips, a list of sums, the nearest row's
// name, a second cause hidden, a habit named long after it went.
INSTANTIATE_TEST_SUITE_P(
    Table, ChangingPupilTest,
    testing::Values(ChangingCase{"a carry forgotten on 60 % of its tasks",
                                 Mixed({{{Habit::kCarryIgnored, 0.6}}}),
                                 Tasks(2, 60),
                                 {"carry-ignored"},
                                 {}},
                    ChangingCase{"column totals written on 70 % of its tasks",
                                 Mixed({{{Habit::kColumnSumsWritten, 0.7}}}),
                                 Tasks(2, 30),
                                 {"column-sums-written"},
                                 {}},
                    ChangingCase{"0 under every column that overflows, which no row describes",
                                 Mixed({{{Habit::kZeroWhereOverflowing, 1.0}}}),
                                 Tasks(2, 30),
                                 {"where-carry"},
                                 {}},
                    ChangingCase{"a carry ignored and 7 + 8 -> 14",
                                 Mixed({{{Habit::kCarryIgnored, 1.0}}}, {{{7, 8}, 14}}),
                                 Tasks(2, 120),
                                 {"7+8", "carry-ignored"},
                                 {}},
                    ChangingCase{"a carry ignored on some days, column totals on the others",
                                 Mixed({{{Habit::kCarryIgnored, 1.0}, {Habit::kColumnSumsWritten, 1.0}},
                                        simulated::Turns::kByDay}),
                                 Days(6, 20),
                                 {"carry-ignored", "column-sums-written"},
                                 {}},
                    ChangingCase{"a carry ignored for 60 tasks, then 40 right",
                                 Mixed({{{Habit::kCarryIgnored, 1.0}}}, {}, {60, 0.0}),
                                 Days(10, 10),
                                 {},
                                 {"carry-ignored"}},
                    ChangingCase{"counting on, the start counted too",
                                 Mixed({{{Habit::kCountingOn, 1.0}}}),
                                 Tasks(2, 30),
                                 {"counting-on"},
                                 {}},
                    ChangingCase{"slips alone, a fifth of the answers",
                                 {Habit::kRight, {}, simulated::EveryKindOfSlip(0.2)},
                                 Tasks(2, 60),
                                 {},
                                 {}}));

// A habit fading: named, with its share before and since; one kept to at the same share does not.
TEST(FadingHabitTest, SaysBothSharesOfAHabitThatFadesOnly) {
  int steady_fading = 0;
  for (uint32_t seed = 1; seed <= kSeeds; ++seed) {
    SimulatedPupil child(Mixed({{{Habit::kCarryIgnored, 0.6}}}), seed);
    const verdict::Verdict found = verdict::Diagnosed(Days(10, 10)(child), kNowMs);
    steady_fading += !found.habits.empty() && found.habits.front().fading ? 1 : 0;
  }
  EXPECT_LE(steady_fading, kSeeds - kRightAtLeast);
  int fading = 0;
  for (uint32_t seed = 1; seed <= kSeeds; ++seed) {
    SimulatedPupil child(Mixed({{{Habit::kCarryIgnored, 1.0}}}, {}, {60, 0.3}), seed);
    const verdict::Verdict found = verdict::Diagnosed(Days(10, 10)(child), kNowMs);
    if (found.habits.empty() || !found.habits.front().fading) continue;
    ++fading;
    const verdict::ShareChange& shares = *found.habits.front().fading;
    EXPECT_GT(shares.before_used * shares.since_tasks, shares.since_used * shares.before_tasks);
  }
  // Kept to a third as often, the habit may by chance miss its last few chances and be said gone.
  EXPECT_GE(fading, kRightAtLeast - 1);
}

using verdict::Task;

std::vector<Task> Asked(const std::vector<history::TaskRecord>& tasks) {
  return verdict::Diagnosed(tasks, kNowMs).telling;
}

// A child too early to tell answers the telling tasks; the next page asks new ones, none it answered.
TEST(InterviewTest, ANewRoundNeverRepeatsAnAnsweredTask) {
  int second_rounds = 0;
  for (uint32_t seed = 1; seed <= 30; ++seed) {
    SimulatedPupil child(Mixed({{{Habit::kCarryIgnored, 0.6}}}), seed);
    std::vector<history::TaskRecord> tasks = child.Play(2, 8, kNowMs - kDayMs);
    const std::vector<Task> first = Asked(tasks);
    if (first.empty()) continue;
    int64_t at = tasks.back().shown_at;
    for (const Task& task : first)
      tasks.push_back(child.Answer(task.first, task.second, 2, at += 60000));
    const std::vector<Task> second = Asked(tasks);
    if (!second.empty()) ++second_rounds;
    for (const Task& task : second) {
      const bool answered = std::any_of(tasks.begin(), tasks.end(), [&task](const auto& done) {
        return done.addend1 == task.first && done.addend2 == task.second;
      });
      EXPECT_FALSE(answered) << task.first << " + " << task.second << ", seed " << seed;
    }
  }
  EXPECT_GT(second_rounds, 0);
}

// A child on three-digit tasks gets three-digit telling tasks; on the first rung, none.
TEST(InterviewTest, TasksFitTheChildsRung) {
  for (const auto& [score, three_digits] : {std::pair{2, false}, std::pair{12, true}}) {
    int with_hundreds = 0;
    int asked = 0;
    for (uint32_t seed = 1; seed <= 20; ++seed) {
      SimulatedPupil child(Mixed({{{Habit::kCarryIgnored, 0.6}}}), seed);
      for (const auto& [first, second] : Asked(child.Play(score, 8, kNowMs - kDayMs))) {
        ++asked;
        with_hundreds += first >= 100 || second >= 100 ? 1 : 0;
      }
    }
    ASSERT_GT(asked, 0) << "score " << score;
    if (three_digits) {
      EXPECT_GT(with_hundreds, asked / 2) << "score " << score;
    } else {
      EXPECT_EQ(with_hundreds, 0) << "score " << score;
    }
  }
}

}  // namespace
