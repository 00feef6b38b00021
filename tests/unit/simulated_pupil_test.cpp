// The simulated pupils are the literature's: every worked example of the research on children's
// column addition as a row, the cases it leaves open as the pupil's documented choices, the slips
// doing what they say at about their rate, and long answers cut to the five boxes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <stdexcept>
#include <string>

#include "tests/support/SimulatedPupil.h"

namespace {

using simulated::Habit;
using simulated::SlipKind;

struct WrittenCase {
  Habit habit;
  int first;
  int second;
  const char* written;
  simulated::UnknownFacts facts = {};
};

class HabitTest : public testing::TestWithParam<WrittenCase> {};

TEST_P(HabitTest, WritesWhatTheChildWrites) {
  const WrittenCase& row = GetParam();
  EXPECT_EQ(simulated::Written(row.habit, row.facts, row.first, row.second), row.written)
      << simulated::Key(row.habit) << ": " << row.first << " + " << row.second;
}

INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, HabitTest,
    testing::Values(
        WrittenCase{Habit::kColumnSumsWritten, 47, 38, "715"},
        WrittenCase{Habit::kColumnSumsWritten, 67, 18, "715"},
        WrittenCase{Habit::kColumnSumsWritten, 74, 56, "1210"},
        WrittenCase{Habit::kColumnSumsWritten, 23, 37, "510"},
        WrittenCase{Habit::kCarryIgnored, 57, 67, "114"},
        WrittenCase{Habit::kCarryIgnoredUnitsOnly, 57, 67, "14"},
        WrittenCase{Habit::kCarryIgnored, 347, 285, "522"},
        WrittenCase{Habit::kCarryIgnored, 456, 378, "724"},
        WrittenCase{Habit::kFinalCarryDropped, 57, 67, "24"},
        WrittenCase{Habit::kTensWritten, 47, 38, "121"}, WrittenCase{Habit::kLeftToRight, 58, 67, "116"},
        WrittenCase{Habit::kLeftToRightUnitsOnly, 58, 67, "16"},
        WrittenCase{Habit::kLeftToRight, 47, 38, "715"},  // as column-sums-written
        WrittenCase{Habit::kAddedToEveryColumn, 52, 3, "85"},
        WrittenCase{Habit::kAddedToEveryColumn, 43, 5, "98"},
        WrittenCase{Habit::kAllDigitsAdded, 52, 3, "10"},
        WrittenCase{Habit::kMisaligned, 425, 36, "785"}, WrittenCase{Habit::kMisaligned, 47, 5, "97"},
        WrittenCase{Habit::kZero, 40, 25, "60"}, WrittenCase{Habit::kZeroAsOne, 40, 25, "66"},
        WrittenCase{Habit::kReversed, 23, 14, "73"}, WrittenCase{Habit::kCarryInvented, 22, 61, "93"},
        WrittenCase{Habit::kRight, 47, 18, "64", {{{7, 8}, 14}}},
        WrittenCase{Habit::kRight, 78, 87, "154", {{{7, 8}, 14}}},
        WrittenCase{Habit::kCountingOn, 8, 3, "10"}, WrittenCase{Habit::kCountingOn, 47, 38, "74"},
        WrittenCase{Habit::kColumnDifference, 47, 38, "11"},
        WrittenCase{Habit::kColumnDifference, 52, 36, "24"},
        WrittenCase{Habit::kSharedOnly, 425, 36, "61"}, WrittenCase{Habit::kSharedOnly, 307, 45, "52"},
        WrittenCase{Habit::kOperandReversed, 1, 19, "92"},
        WrittenCase{Habit::kOperandReversed, 3, 15, "54"},
        WrittenCase{Habit::kZeroWhereOverflowing, 47, 38, "70"}));

INSTANTIATE_TEST_SUITE_P(
    CasesTheResearchLeavesOpen, HabitTest,
    testing::Values(
        // A carry of any digit, and a later column whose tens digit is 2.
        WrittenCase{Habit::kTensWritten, 88, 88, "221"},
        WrittenCase{Habit::kTensWritten, 478, 387, "721"},
        WrittenCase{Habit::kLeftToRight, 458, 367, "7116"},
        WrittenCase{Habit::kColumnSumsWritten, 305, 47, "3412"},
        // The one-digit habits with no one-digit addend, or one that overflows a column.
        WrittenCase{Habit::kAddedToEveryColumn, 52, 31, "83"},
        WrittenCase{Habit::kAddedToEveryColumn, 57, 6, "123"},
        WrittenCase{Habit::kAddedToEveryColumn, 3, 4, "7"},
        WrittenCase{Habit::kAllDigitsAdded, 52, 31, "83"}, WrittenCase{Habit::kMisaligned, 47, 38, "85"},
        // Zero facts met with a carry, and 0 + 0.
        WrittenCase{Habit::kZero, 305, 47, "312"}, WrittenCase{Habit::kZeroAsOne, 40, 50, "91"},
        WrittenCase{Habit::kReversed, 58, 67, "1511"}, WrittenCase{Habit::kReversed, 305, 41, "643"},
        WrittenCase{Habit::kCarryInvented, 305, 47, "452"},
        WrittenCase{Habit::kCarryInvented, 95, 14, "119"},
        WrittenCase{Habit::kShiftedLeft, 40, 45, "85_"}, WrittenCase{Habit::kShiftedRight, 40, 45, "8"},
        WrittenCase{Habit::kShiftedRight, 3, 4, "7"},
        // An unknown fact within a habit: the child's own 7 + 8 in its own procedure.
        WrittenCase{Habit::kCarryIgnored, 47, 38, "74", {{{7, 8}, 14}}},
        WrittenCase{Habit::kRight, 888, 888, "1776"},
        // Counting on: small digits known by heart, a carry added rightly, a 0 not counted from.
        WrittenCase{Habit::kCountingOn, 2, 6, "8"}, WrittenCase{Habit::kCountingOn, 58, 67, "114"},
        WrittenCase{Habit::kCountingOn, 305, 43, "347"},
        WrittenCase{Habit::kCountingOn, 47, 38, "75", {{{7, 8}, 15}}},
        // A lone digit kept as it stands; a column whose digits are alike leaves 0.
        WrittenCase{Habit::kColumnDifference, 425, 36, "411"},
        WrittenCase{Habit::kColumnDifference, 47, 45, "02"},
        WrittenCase{Habit::kColumnDifference, 47, 38, "11", {{{7, 8}, 14}}},
        // The last shared column written whole; addends of one length added rightly.
        WrittenCase{Habit::kSharedOnly, 475, 36, "111"}, WrittenCase{Habit::kSharedOnly, 47, 38, "85"},
        // Every two-digit addend read backwards, none of one or three digits.
        WrittenCase{Habit::kOperandReversed, 47, 38, "157"},
        WrittenCase{Habit::kOperandReversed, 40, 25, "56"},
        WrittenCase{Habit::kOperandReversed, 125, 3, "128"},
        // Every overflowing column a 0, the leftmost too; a column of exactly 10 as carry-ignored.
        WrittenCase{Habit::kZeroWhereOverflowing, 57, 67, "00"},
        WrittenCase{Habit::kZeroWhereOverflowing, 46, 34, "70"},
        WrittenCase{Habit::kCarryIgnored, 46, 34, "70"},
        WrittenCase{Habit::kZeroWhereOverflowing, 148, 34, "170", {{{4, 8}, 11}}}));

TEST(SumBoxesTest, ShowTheRightmostFiveOfALongAnswer) {
  EXPECT_EQ(simulated::Boxes(85), "___85");
  EXPECT_EQ(simulated::Boxes("85_"), "__85_");
  EXPECT_EQ(simulated::Boxes("12345"), "12345");
  EXPECT_EQ(simulated::Boxes("161616"), "61616");
  EXPECT_EQ(simulated::SteadyAnswer({Habit::kColumnSumsWritten, {}, {}}, 888, 888), "61616");
}

// How many boxes differ between two sum rows.
int Changed(const std::string& before, const std::string& after) {
  int changed = 0;
  for (size_t index = 0; index < before.size(); ++index) changed += before[index] != after[index];
  return changed;
}

// The sum of the differences between the digits of two sum rows that have digits in the same boxes.
int DigitDistance(const std::string& before, const std::string& after) {
  int distance = 0;
  for (size_t index = 0; index < before.size(); ++index)
    distance += std::abs(before[index] - after[index]);
  return distance;
}

TEST(SlipTest, EachKindChangesWhatItSays) {
  const std::string right = "__125";
  std::set<std::string> swaps;
  for (uint32_t seed = 1; seed <= 40; ++seed) {
    std::mt19937 random(seed);
    const std::string off = simulated::Slipped(SlipKind::kOffByOne, right, random);
    EXPECT_EQ(Changed(right, off), 1) << off;
    EXPECT_EQ(DigitDistance(right, off), 1) << off;
    const std::string other = simulated::Slipped(SlipKind::kOtherDigit, right, random);
    EXPECT_EQ(Changed(right, other), 1) << other;
    EXPECT_EQ(other.find('_', 2), std::string::npos) << other;
    const std::string empty = simulated::Slipped(SlipKind::kBoxLeftEmpty, right, random);
    EXPECT_EQ(Changed(right, empty), 1) << empty;
    EXPECT_EQ(std::count(empty.begin(), empty.end(), '_'), 3) << empty;
    swaps.insert(simulated::Slipped(SlipKind::kNeighboursSwapped, right, random));
  }
  EXPECT_EQ(swaps, (std::set<std::string>{"__215", "__152"}));
}

TEST(SlipTest, ASwapOfLikeDigitsOrOfOneDigitShowsNothing) {
  std::mt19937 random(1);
  EXPECT_EQ(simulated::Slipped(SlipKind::kNeighboursSwapped, "___77", random), "___77");
  EXPECT_EQ(simulated::Slipped(SlipKind::kNeighboursSwapped, "____7", random), "____7");
  EXPECT_EQ(simulated::Slipped(SlipKind::kNeighboursSwapped, "__85_", random), "__58_");
}

struct RateCase {
  std::vector<simulated::SlipModel> slips;
  double share;  // of answers changed
};

class SlipRateTest : public testing::TestWithParam<RateCase> {};

TEST_P(SlipRateTest, ASeededRateSlipsAboutThatShare) {
  simulated::SimulatedPupil child({Habit::kRight, {}, GetParam().slips}, 5);
  constexpr int kAnswers = 4000;
  int slipped = 0;
  for (int answer = 0; answer < kAnswers; ++answer) slipped += child.FirstAnswer(47, 38) != "___85";
  EXPECT_NEAR(static_cast<double>(slipped) / kAnswers, GetParam().share, 0.02);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SlipRateTest,
    testing::Values(RateCase{{}, 0.0}, RateCase{{{SlipKind::kOtherDigit, 0.1}}, 0.1},
                    RateCase{{{SlipKind::kBoxLeftEmpty, 0.35}}, 0.35},
                    RateCase{{{SlipKind::kOffByOne, 0.2}, {SlipKind::kNeighboursSwapped, 0.2}},
                             1 - 0.8 * 0.8}));

TEST(SlipRateTest, AShareBeyondSlipsIsRefused) {
  EXPECT_THROW(simulated::SimulatedPupil({Habit::kRight, {}, {{SlipKind::kOffByOne, 0.5}}}, 1),
               std::invalid_argument);
  EXPECT_THROW(simulated::SimulatedPupil({Habit::kRight, {}, {{SlipKind::kOffByOne, -0.1}}}, 1),
               std::invalid_argument);
}

TEST(SimulatedPupilTest, AWrongFirstCheckIsFollowedByTheRightAnswer) {
  simulated::SimulatedPupil child({Habit::kCarryIgnored, {}, {}}, 1);
  const history::TaskRecord wrong = child.Answer(57, 67, 0, 1000);
  ASSERT_EQ(wrong.checks.size(), 2u);
  EXPECT_EQ(wrong.checks[0].boxes, "__114");
  EXPECT_FALSE(wrong.checks[0].right);
  EXPECT_EQ(wrong.checks[1].boxes, "__124");
  EXPECT_TRUE(wrong.checks[1].right);
  EXPECT_EQ(wrong.outcome, history::Outcome::kAfterMistake);
  EXPECT_EQ(wrong.ended_at, wrong.checks[1].at);

  const history::TaskRecord right = child.Answer(23, 14, 0, 1000);
  ASSERT_EQ(right.checks.size(), 1u);
  EXPECT_EQ(right.checks[0].boxes, "___37");
  EXPECT_EQ(right.outcome, history::Outcome::kFirstTry);
}

TEST(SimulatedPupilTest, PlaysUntilTheHabitShowedInAsManyTasksOneAMinute) {
  const simulated::PupilTraits traits{Habit::kFinalCarryDropped, {}, {}};
  simulated::SimulatedPupil child(traits, 3);
  const auto tasks = child.PlayRelevant(0, 12, 60000);
  const auto shown = std::count_if(tasks.begin(), tasks.end(), [&](const history::TaskRecord& task) {
    return simulated::Shows(traits, task.addend1, task.addend2);
  });
  EXPECT_EQ(shown, 12);
  EXPECT_TRUE(simulated::Shows(traits, tasks.back().addend1, tasks.back().addend2));
  for (size_t index = 0; index < tasks.size(); ++index) {
    EXPECT_EQ(tasks[index].shown_at, 60000 * static_cast<int64_t>(index + 1));
    EXPECT_LT(tasks[index].addend1 + tasks[index].addend2, 200);  // the first rung: two digits each
  }
  EXPECT_EQ(child.Play(12, 7, 0).size(), 7u);
}

// Every habit meets tasks that show it on the top rung; on the first, no addend holds a written 0,
// so a pupil who only has the zero habit cannot be played until it shows.
TEST(SimulatedPupilTest, EveryHabitShowsOnTheTopRungAndZeroNeverOnTheFirst) {
  for (const Habit habit : simulated::kHabits) {
    simulated::SimulatedPupil child({habit, {}, {}}, 2);
    EXPECT_NO_THROW(child.PlayRelevant(12, 3, 0)) << simulated::Key(habit);
  }
  simulated::SimulatedPupil child({Habit::kZero, {}, {}}, 2);
  EXPECT_THROW(child.PlayRelevant(0, 1, 0), std::runtime_error);
}

}  // namespace
