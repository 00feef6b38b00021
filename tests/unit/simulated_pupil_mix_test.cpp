// The simulated pupils who change: a habit on its share of the tasks, two habits mixed or by day, a
// habit with an unknown sum, and a habit that gives way as the child learns.
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/support/SimulatedPupil.h"

namespace {

using simulated::Habit;
using simulated::HabitMix;
using simulated::Turns;

constexpr int64_t kDayMs = 24 * 3600 * 1000;
// Noon: a day's tasks stay within it in any time zone the tests run in.
constexpr int64_t kNoonMs = 1'800'000'000'000 / kDayMs * kDayMs + kDayMs / 2;

struct ShareCase {
  HabitMix mix;
  std::map<std::string, double> shares;  // of the first answers to 47 + 38
};

class HabitShareTest : public testing::TestWithParam<ShareCase> {};

// 47 + 38 calls for every habit below; each answer is one habit's or the right sum, about as often
// as its share says.
TEST_P(HabitShareTest, EachHabitWritesAboutItsShareOfTheAnswers) {
  simulated::PupilTraits traits;
  traits.mix = GetParam().mix;
  simulated::SimulatedPupil child(traits, 9);
  constexpr int kAnswers = 4000;
  std::map<std::string, int> written;
  for (int answer = 0; answer < kAnswers; ++answer) ++written[child.FirstAnswer(47, 38)];
  double seen = 0;
  for (const auto& [boxes, share] : GetParam().shares) {
    EXPECT_NEAR(static_cast<double>(written[boxes]) / kAnswers, share, 0.025) << boxes;
    seen += written[boxes];
  }
  EXPECT_EQ(seen, kAnswers);
}

INSTANTIATE_TEST_SUITE_P(
    Table, HabitShareTest,
    testing::Values(ShareCase{{{{Habit::kCarryIgnored, 0.6}}}, {{"___75", 0.6}, {"___85", 0.4}}},
                    ShareCase{{{{Habit::kCarryIgnored, 0.7}}}, {{"___75", 0.7}, {"___85", 0.3}}},
                    ShareCase{{{{Habit::kCarryIgnored, 0.5}, {Habit::kColumnSumsWritten, 0.3}}},
                              {{"___75", 0.5}, {"__715", 0.3}, {"___85", 0.2}}},
                    ShareCase{{{{Habit::kCarryIgnored, 0.5}, {Habit::kColumnSumsWritten, 0.5}}},
                              {{"___75", 0.5}, {"__715", 0.5}}},
                    ShareCase{{{{Habit::kCountingOn, 1.0}}}, {{"___74", 1.0}}}));

// The truth kept of each task agrees with its record: right at the first check exactly when neither
// the habit with the facts nor a slip changed it, and the habit taken on about its share.
TEST(HabitShareTest, TheTruthOfEachTaskAgreesWithItsRecord) {
  simulated::PupilTraits traits;
  traits.mix = {{{Habit::kCarryIgnored, 0.6}}};
  traits.unknown_facts = {{{7, 8}, 14}};
  traits.slips = {{simulated::SlipKind::kOtherDigit, 0.2}};
  simulated::SimulatedPupil child(traits, 4);
  const auto tasks = child.Play(2, 1000, kNoonMs);
  ASSERT_EQ(child.truths().size(), tasks.size());
  int by_habit = 0;
  for (size_t index = 0; index < tasks.size(); ++index) {
    const simulated::TaskTruth& truth = child.truths()[index];
    const history::CheckRecord& first = tasks[index].checks.front();
    if (!truth.slipped) {
      EXPECT_EQ(first.right, !truth.shows) << first.boxes;
    }
    if (truth.habit == Habit::kRight) {
      EXPECT_FALSE(truth.habit_wrong);
    }
    by_habit += truth.habit == Habit::kCarryIgnored;
  }
  EXPECT_NEAR(by_habit / 1000.0, 0.6, 0.05);
}

// Two habits by day: every task of a day by that day's habit, the next day the other.
TEST(HabitByDayTest, EachDayTakesTheNextHabitInTurn) {
  simulated::PupilTraits traits;
  traits.mix = {{{Habit::kCarryIgnored, 1.0}, {Habit::kColumnSumsWritten, 1.0}}, Turns::kByDay};
  simulated::SimulatedPupil child(traits, 2);
  const auto tasks = child.PlayOnDays(2, 6, 20, kNoonMs);
  ASSERT_EQ(tasks.size(), 120u);
  for (size_t index = 0; index < tasks.size(); ++index) {
    const int day = static_cast<int>(index / 20);
    EXPECT_EQ(tasks[index].shown_at / kDayMs, kNoonMs / kDayMs + day);
    EXPECT_EQ(child.truths()[index].habit, child.truths()[index % 20 + (day % 2) * 20].habit);
    EXPECT_NE(child.truths()[index].habit, child.truths()[(index + 20) % 120].habit);
    EXPECT_EQ(tasks[index].checks.front().boxes,
              simulated::Boxes(simulated::Written(child.truths()[index].habit, {}, tasks[index].addend1,
                                                  tasks[index].addend2)));
  }
}

struct LearningCase {
  simulated::Learning learning;
  double share_after;  // of the answers to 47 + 38 still by the habit
};

class LearnerTest : public testing::TestWithParam<LearningCase> {};

TEST_P(LearnerTest, TheHabitGivesWayAfterItsTasks) {
  simulated::PupilTraits traits;
  traits.mix = {{{Habit::kCarryIgnored, 1.0}}};
  traits.learning = GetParam().learning;
  simulated::SimulatedPupil child(traits, 3);
  const int before = traits.learning.tasks_before;
  for (int task = 0; task < before; ++task) EXPECT_EQ(child.FirstAnswer(47, 38), "___75");
  constexpr int kAfter = 2000;
  int by_habit = 0;
  for (int task = 0; task < kAfter; ++task) by_habit += child.FirstAnswer(47, 38) == "___75";
  EXPECT_NEAR(static_cast<double>(by_habit) / kAfter, GetParam().share_after, 0.03);
}

INSTANTIATE_TEST_SUITE_P(Table, LearnerTest,
                         testing::Values(LearningCase{{30, 0.0}, 0.0}, LearningCase{{60, 0.3}, 0.3},
                                         LearningCase{{1, 1.0}, 1.0}));

// The habit plays on the pupil's own sums: 7 + 8 = 14 within a forgotten carry, in every column.
TEST(HabitAndFactTest, TheUnknownSumComesInEveryColumnThatHoldsIt) {
  simulated::SimulatedPupil child({Habit::kCarryIgnored, {{{7, 8}, 14}}, {}}, 1);
  EXPECT_EQ(child.FirstAnswer(47, 38), "___74");
  EXPECT_EQ(child.FirstAnswer(78, 87), "__144");
  EXPECT_EQ(child.FirstAnswer(17, 18), "___24");
  EXPECT_TRUE(child.truths().back().habit_wrong);
  EXPECT_TRUE(child.truths().back().facts_changed);
}

// A pupil with a share of a habit is played until the habit itself wrote as many wrong answers.
TEST(HabitShareTest, PlaysUntilTheHabitWroteAsManyWrongAnswers) {
  simulated::PupilTraits traits;
  traits.mix = {{{Habit::kCarryIgnored, 0.6}}};
  simulated::SimulatedPupil child(traits, 8);
  const auto tasks = child.PlayRelevant(2, 10, kNoonMs);
  int wrong = 0;
  for (const history::TaskRecord& task : tasks) wrong += !task.checks.front().right;
  EXPECT_EQ(wrong, 10);
  EXPECT_FALSE(tasks.back().checks.front().right);
}

struct RefusedCase {
  const char* what;
  simulated::PupilTraits traits;
};

class RefusedMixTest : public testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedMixTest, IsRefused) {
  EXPECT_THROW(simulated::SimulatedPupil(GetParam().traits, 1), std::invalid_argument)
      << GetParam().what;
}

simulated::PupilTraits WithMix(HabitMix mix, simulated::Learning learning = {}) {
  simulated::PupilTraits traits;
  traits.mix = std::move(mix);
  traits.learning = learning;
  return traits;
}

INSTANTIATE_TEST_SUITE_P(
    Table, RefusedMixTest,
    testing::Values(RefusedCase{"a share above all", WithMix({{{Habit::kCarryIgnored, 1.2}}})},
                    RefusedCase{"a share below none", WithMix({{{Habit::kCarryIgnored, -0.1}}})},
                    RefusedCase{
                        "shares drawn together above all",
                        WithMix({{{Habit::kCarryIgnored, 0.6}, {Habit::kColumnSumsWritten, 0.6}}})},
                    RefusedCase{"a learnt habit kept more than whole",
                                WithMix({{{Habit::kCarryIgnored, 1.0}}}, {10, 1.5})},
                    RefusedCase{"a habit and a mix",
                                {Habit::kTensWritten, {}, {}, {{{Habit::kCarryIgnored, 0.5}}}}}));

}  // namespace
