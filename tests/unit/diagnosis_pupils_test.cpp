// The diagnosis held against simulated pupils written from the research, not from its own catalogue:
// each key named for the pupil who has it under every kind of slip, never another cause, and slips
// called slips only when the answers show them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>

#include "tests/support/PupilVerdict.h"
#include "tests/support/SimulatedPupil.h"

namespace {

using simulated::Habit;
using simulated::SlipKind;

constexpr int64_t kNowMs = 1'800'000'000'000;
constexpr int64_t kDayMs = 24 * 3600 * 1000;
constexpr uint32_t kSeeds = 5;
// Tasks played until this many showed the pupil's habit.
constexpr int kShowingTasks = 12;

struct HabitCase {
  Habit habit;
  int32_t score;  // where the ladder's tasks let it show
};

const HabitCase kHabitCases[] = {
    {Habit::kColumnSumsWritten, 2},
    {Habit::kCarryIgnored, 2},
    {Habit::kCarryIgnoredUnitsOnly, 2},
    {Habit::kFinalCarryDropped, 2},
    {Habit::kFinalCarryDropped, 12},
    {Habit::kTensWritten, 2},
    {Habit::kLeftToRight, 2},
    {Habit::kLeftToRightUnitsOnly, 2},
    {Habit::kAddedToEveryColumn, 2},
    {Habit::kAllDigitsAdded, 2},
    {Habit::kMisaligned, 6},
    {Habit::kZero, 12},
    {Habit::kZeroAsOne, 10},
    {Habit::kReversed, 2},
    {Habit::kCarryInvented, 2},
    {Habit::kShiftedLeft, 2},
    {Habit::kShiftedRight, 6},
};

// First answers the pupil's own habit or facts made wrong, by what it did, not what was judged of it.
int Showing(const simulated::SimulatedPupil& child) {
  return static_cast<int>(std::count_if(child.truths().begin(), child.truths().end(),
                                        [](const simulated::TaskTruth& truth) { return truth.shows; }));
}

class HabitDiagnosisTest : public testing::TestWithParam<std::tuple<HabitCase, SlipKind>> {};

// Twelve tasks that show the habit: named at a tenth of the answers slipping; at the most slips a
// child makes, named, too early or where the mistakes gather, never another cause.
TEST_P(HabitDiagnosisTest, NamesTheHabitAndNoOtherCause) {
  const auto& [pupil, slip] = GetParam();
  const std::string key(simulated::Key(pupil.habit));
  for (const double rate : {0.0, 0.1, simulated::kMaxSlipRate}) {
    for (uint32_t seed = 1; seed <= kSeeds; ++seed) {
      simulated::SimulatedPupil child({pupil.habit, {}, {{slip, rate}}}, seed);
      const verdict::Verdict found =
          verdict::Diagnosed(child.PlayRelevant(pupil.score, kShowingTasks, kNowMs - kDayMs), kNowMs);
      const std::string& named = found.main_key;
      SCOPED_TRACE(key + " at score " + std::to_string(pupil.score) + ", slips " + std::to_string(rate) +
                   ", seed " + std::to_string(seed));
      if (rate <= 0.1) {
        EXPECT_EQ(named, key);
      } else {
        // So many slips may leave only where the mistakes gather to be said.
        EXPECT_TRUE(named == key || found.too_early || !found.where.empty()) << named;
      }
      // The child's own answers are the evidence: without slips, each of the twelve the habit got
      // wrong is one the named procedure writes.
      if (!found.habits.empty()) {
        EXPECT_LE(found.habits.front().explained, found.habits.front().applicable);
        if (rate == 0.0) {
          EXPECT_EQ(found.habits.front().explained, Showing(child));
        }
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Table, HabitDiagnosisTest,
                         testing::Combine(testing::ValuesIn(kHabitCases),
                                          testing::Values(SlipKind::kOffByOne, SlipKind::kOtherDigit,
                                                          SlipKind::kNeighboursSwapped,
                                                          SlipKind::kBoxLeftEmpty)));

class SlipsOnlyTest : public testing::TestWithParam<std::tuple<SlipKind, double, int32_t>> {};

// Sixty tasks of a child who only slips: slips or too early, nothing else, whatever the slip.
TEST_P(SlipsOnlyTest, NamesNothingButSlips) {
  const auto& [slip, rate, score] = GetParam();
  for (uint32_t seed = 1; seed <= kSeeds; ++seed) {
    simulated::SimulatedPupil child({Habit::kRight, {}, {{slip, rate}}}, seed);
    const verdict::Verdict found = verdict::Diagnosed(child.Play(score, 60, kNowMs - kDayMs), kNowMs);
    EXPECT_TRUE(found.Named().empty())
        << found.main_key << ": rate " << rate << ", score " << score << ", seed " << seed;
  }
}

INSTANTIATE_TEST_SUITE_P(Table, SlipsOnlyTest,
                         testing::Combine(testing::Values(SlipKind::kOffByOne, SlipKind::kOtherDigit,
                                                          SlipKind::kNeighboursSwapped,
                                                          SlipKind::kBoxLeftEmpty),
                                          testing::Values(0.1, simulated::kMaxSlipRate),
                                          testing::Values(2, 12)));

// A child who does not know 7 + 8 and 6 + 8, named by the time each came three times, and no
// procedure for it.
TEST(FactPupilTest, NamesTheSumsNotYetKnownByTheirThirdMeeting) {
  for (uint32_t seed = 1; seed <= kSeeds; ++seed) {
    simulated::SimulatedPupil child({Habit::kRight, {{{7, 8}, 14}, {{6, 8}, 13}}, {}}, seed);
    const auto tasks = child.PlayUntilMet(2, {{7, 8}, {6, 8}}, 3, kNowMs - kDayMs);
    const verdict::Verdict found = verdict::Diagnosed(tasks, kNowMs);
    ASSERT_EQ(found.main_key, "fact") << "seed " << seed;
    EXPECT_TRUE(found.habits.empty()) << found.habits.front().key << ", seed " << seed;
    std::vector<std::string> facts;
    for (const verdict::NamedFact& fact : found.facts)
      facts.push_back(fact.key + "=" + std::to_string(fact.result));
    std::sort(facts.begin(), facts.end());
    EXPECT_EQ(facts, (std::vector<std::string>{"6+8=13", "7+8=14"})) << "seed " << seed;
  }
}

}  // namespace
