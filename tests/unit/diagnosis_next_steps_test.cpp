// What a parent does next: where the mistakes gather (Fisher's test, the kinds of task), never for a
// child who only slips; the tasks that tell the open causes apart; the sheet aimed at the finding.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "diagnosis/Diagnosis.h"
#include "diagnosis/Digits.h"
#include "diagnosis/FisherTest.h"
#include "diagnosis/TaskKinds.h"
#include "report/sheet/PracticeSheet.h"
#include "tests/support/DiagnosisReading.h"
#include "tests/support/SimulatedPupil.h"

namespace {

using simulated::Habit;

constexpr int64_t kNowMs = 1'800'000'000'000;
constexpr int64_t kDayMs = 24 * 3600 * 1000;
constexpr uint32_t kSeeds = 20;

struct FisherCase {
  int kind_wrong, kind_tasks, wrong, tasks;
  double chance;
};

class FisherTest : public testing::TestWithParam<FisherCase> {};

TEST_P(FisherTest, GivesTheHypergeometricTail) {
  const FisherCase& row = GetParam();
  EXPECT_NEAR(diagnosis::ChanceOfGatheringAtLeast(row.kind_wrong, row.kind_tasks, row.wrong, row.tasks),
              row.chance, row.chance * 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Table, FisherTest,
                         testing::Values(
                             // All 14 wrong on the 14 carry tasks of 22: one way in C(22, 14).
                             FisherCase{14, 14, 14, 22, 1.0 / 319770},
                             // Three wrong answers, all on 7 one-digit tasks of 60: C(7,3) / C(60,3).
                             FisherCase{3, 7, 3, 60, 35.0 / 34220},
                             // One of two on half the tasks is what chance gives: 1 - C(10,2) / C(20,2).
                             FisherCase{1, 10, 2, 20, 1 - 45.0 / 190}, FisherCase{0, 10, 2, 20, 1.0}));

struct KindCase {
  diagnosis::TaskKind kind;
  int32_t first, second;
  bool of_kind;
};

class TaskKindTest : public testing::TestWithParam<KindCase> {};

TEST_P(TaskKindTest, ReadsTheColumns) {
  const KindCase& row = GetParam();
  EXPECT_EQ(diagnosis::IsOfKind(row.kind, row.first, row.second), row.of_kind)
      << row.first << " + " << row.second;
}

using diagnosis::TaskKind;
INSTANTIATE_TEST_SUITE_P(Table, TaskKindTest,
                         testing::Values(KindCase{TaskKind::kCarry, 47, 38, true},
                                         KindCase{TaskKind::kCarry, 23, 14, false},
                                         // Only the carry into the hundreds makes it one.
                                         KindCase{TaskKind::kCarry, 355, 462, true},
                                         KindCase{TaskKind::kCarry, 5, 5, true},
                                         KindCase{TaskKind::kZeroInColumn, 40, 25, true},
                                         KindCase{TaskKind::kZeroInColumn, 305, 47, true},
                                         // The tens of 47 stand beside nothing, and 308's 0 too.
                                         KindCase{TaskKind::kZeroInColumn, 47, 5, false},
                                         KindCase{TaskKind::kZeroInColumn, 308, 4, false},
                                         KindCase{TaskKind::kOneDigitAddend, 52, 3, true},
                                         KindCase{TaskKind::kOneDigitAddend, 3, 520, true},
                                         KindCase{TaskKind::kOneDigitAddend, 3, 4, false},
                                         KindCase{TaskKind::kOneDigitAddend, 12, 40, false}));

// One task by its first answer, the right sum checked after a wrong one.
history::TaskRecord Task(int32_t first, int32_t second, int32_t written, int64_t at) {
  history::TaskRecord task;
  task.addend1 = first;
  task.addend2 = second;
  task.shown_at = at;
  const bool right = written == first + second;
  task.checks.push_back({at + 1000, simulated::Boxes(written), right, {}});
  if (!right) task.checks.push_back({at + 2000, simulated::Boxes(first + second), true, {}});
  return task;
}

// Whether some column of first + second adds up to ten or more, as a teacher checks a task for a carry.
bool CarryNeeded(int32_t first, int32_t second) {
  for (int carry = 0; first > 0 || second > 0; first /= 10, second /= 10) {
    carry = first % 10 + second % 10 + carry >= 10 ? 1 : 0;
    if (carry) return true;
  }
  return false;
}

// A child wrong on every task that needs a carry and right on every other, by an answer one more
// than the sum that no wrong procedure writes; every pair of digits comes once, so no sum not yet
// known explains it either.
std::vector<history::TaskRecord> CarrySplitHistory() {
  const std::pair<int32_t, int32_t> carry_tasks[] = {{12, 18}, {13, 27}, {13, 38}, {14, 46}, {14, 57},
                                                     {14, 68}, {25, 25}, {25, 36}, {25, 47}, {25, 58},
                                                     {36, 36}, {36, 47}, {36, 58}, {47, 47}};
  const std::pair<int32_t, int32_t> plain_tasks[] = {{12, 13}, {21, 34}, {42, 15}, {33, 44},
                                                     {51, 26}, {24, 63}, {17, 71}, {36, 52}};
  std::vector<history::TaskRecord> tasks;
  int64_t at = kNowMs - kDayMs;
  for (size_t index = 0; index < std::size(carry_tasks); ++index) {
    const auto [first, second] = carry_tasks[index];
    tasks.push_back(Task(first, second, first + second + 1, at += 60000));
    if (index < std::size(plain_tasks)) {
      const auto [plain_first, plain_second] = plain_tasks[index];
      tasks.push_back(Task(plain_first, plain_second, plain_first + plain_second, at += 60000));
    }
  }
  return tasks;
}

TEST(WhereMistakesGatherTest, NamesTheCarrySplitWithItsCounts) {
  const diagnosis::Diagnosis diagnosis = diagnosis::Diagnose(CarrySplitHistory(), kNowMs);
  EXPECT_FALSE(diagnosis_test::Slipped(diagnosis));
  EXPECT_FALSE((diagnosis_test::NamedProcedure(diagnosis) != nullptr));
  ASSERT_TRUE((diagnosis_test::Where(diagnosis) != nullptr));
  EXPECT_EQ(diagnosis::WhereKey(diagnosis_test::Where(diagnosis)->kind), "where-carry");
  EXPECT_EQ(diagnosis_test::Where(diagnosis)->split.kind_tasks, 14);
  EXPECT_EQ(diagnosis_test::Where(diagnosis)->split.kind_right, 0);
  EXPECT_EQ(diagnosis_test::Where(diagnosis)->split.other_tasks, 8);
  EXPECT_EQ(diagnosis_test::Where(diagnosis)->split.other_right, 8);
}

// Beside a named procedure its own split is the evidence, and no gathering is named for it.
TEST(WhereMistakesGatherTest, ANamedProcedureBringsItsOwnSplit) {
  for (uint32_t seed = 1; seed <= kSeeds; ++seed) {
    simulated::SimulatedPupil child({Habit::kColumnSumsWritten, {}, {}}, seed);
    const auto tasks = child.Play(0, 30, kNowMs - kDayMs);
    const diagnosis::Diagnosis diagnosis = diagnosis::Diagnose(tasks, kNowMs);
    ASSERT_EQ(diagnosis_test::MainKey(diagnosis), "column-sums-written") << "seed " << seed;
    EXPECT_FALSE((diagnosis_test::Where(diagnosis) != nullptr));
    const int shows = static_cast<int>(std::count_if(tasks.begin(), tasks.end(), [&](const auto& task) {
      return simulated::Shows(child.traits(), task.addend1, task.addend2);
    }));
    EXPECT_EQ(diagnosis_test::NamedProcedure(diagnosis)->split.kind_tasks, shows);
    EXPECT_EQ(diagnosis_test::NamedProcedure(diagnosis)->split.kind_right, 0);
    EXPECT_EQ(diagnosis_test::NamedProcedure(diagnosis)->split.other_right,
              diagnosis_test::NamedProcedure(diagnosis)->split.other_tasks);
    EXPECT_EQ(diagnosis_test::NamedProcedure(diagnosis)->split.kind_tasks +
                  diagnosis_test::NamedProcedure(diagnosis)->split.other_tasks,
              30);
  }
}

// The goal is 98 % of such children with none (bench/diagnosis_bench counts it on many more).
TEST(WhereMistakesGatherTest, SeldomForAChildWhoOnlySlips) {
  for (const int32_t score : {0, 6, 12}) {
    int gathered = 0;
    for (uint32_t seed = 1; seed <= 100; ++seed) {
      simulated::SimulatedPupil child({Habit::kRight, {}, {{simulated::SlipKind::kOtherDigit, 0.1}}},
                                      seed);
      if (diagnosis_test::Where(diagnosis::Diagnose(child.Play(score, 60, kNowMs - kDayMs), kNowMs)))
        ++gathered;
    }
    EXPECT_LE(gathered, 2) << "score " << score;
  }
}

// Whether, for some telling task, the two habits write different sums.
bool SomeTaskTells(const diagnosis::Diagnosis& diagnosis, Habit one, Habit other) {
  return std::any_of(diagnosis::TellingTasksOf(diagnosis).begin(),
                     diagnosis::TellingTasksOf(diagnosis).end(), [&](const auto& task) {
                       return simulated::SteadyAnswer({one, {}, {}}, task.first, task.second) !=
                              simulated::SteadyAnswer({other, {}, {}}, task.first, task.second);
                     });
}

// Tasks where only the units overflow: each column's whole total and the work from the left (in
// both its forms) write 715 for 47 + 38 alike.
TEST(TellingTasksTest, TellsApartProceduresTheTasksSoFarAnswerAlike) {
  const std::pair<int32_t, int32_t> alike[] = {{47, 38}, {26, 18}, {35, 27}, {14, 57},
                                               {22, 38}, {53, 28}, {66, 17}, {32, 48}};
  std::vector<history::TaskRecord> tasks;
  int64_t at = kNowMs - kDayMs;
  for (const auto& [first, second] : alike) {
    const std::string boxes =
        simulated::SteadyAnswer({Habit::kColumnSumsWritten, {}, {}}, first, second);
    ASSERT_EQ(boxes, simulated::SteadyAnswer({Habit::kLeftToRight, {}, {}}, first, second));
    tasks.push_back(Task(first, second, diagnosis::ShownNumber(boxes), at += 60000));
  }
  const diagnosis::Diagnosis diagnosis = diagnosis::Diagnose(tasks, kNowMs);
  EXPECT_EQ(diagnosis_test::MainKey(diagnosis), diagnosis::kTooFewKey);
  ASSERT_GE(diagnosis::TellingTasksOf(diagnosis).size(), 2u);
  EXPECT_LE(diagnosis::TellingTasksOf(diagnosis).size(), 3u);
  EXPECT_TRUE(SomeTaskTells(diagnosis, Habit::kColumnSumsWritten, Habit::kLeftToRight));
  EXPECT_TRUE(SomeTaskTells(diagnosis, Habit::kColumnSumsWritten, Habit::kLeftToRightUnitsOnly));
  EXPECT_TRUE(SomeTaskTells(diagnosis, Habit::kColumnSumsWritten, Habit::kRight));
}

// Every telling task is one the ladder could give and the five boxes hold, with one line per answer.
TEST(TellingTasksTest, TasksFitTheLadderAndTheirAnswersDiffer) {
  simulated::SimulatedPupil child({Habit::kAddedToEveryColumn, {}, {}}, 3);
  const diagnosis::Diagnosis diagnosis =
      diagnosis::Diagnose(child.PlayRelevant(0, 1, kNowMs - kDayMs), kNowMs);
  ASSERT_FALSE(diagnosis::TellingTasksOf(diagnosis).empty());
  for (const diagnosis::TellingTask& task : diagnosis::TellingTasksOf(diagnosis)) {
    for (const int32_t addend : {task.first, task.second}) {
      EXPECT_LT(addend, 1000);
      EXPECT_EQ(std::to_string(addend).find('9'), std::string::npos) << addend;
    }
    std::set<int32_t> answers;
    for (const diagnosis::TellingAnswer& answer : task.answers) {
      EXPECT_LT(answer.written, 100000);
      EXPECT_TRUE(answers.insert(answer.written).second) << answer.written;
    }
    EXPECT_TRUE(task.answers.front().right);
  }
}

// A habit the ladder seldom lets show, seen once or twice: a task of its kind settles it.
class SuspectedHabitTest : public testing::TestWithParam<Habit> {};

TEST_P(SuspectedHabitTest, IsGivenATaskOnWhichItGoesWrong) {
  for (uint32_t seed = 1; seed <= kSeeds; ++seed) {
    simulated::SimulatedPupil child({GetParam(), {}, {}}, seed);
    const diagnosis::Diagnosis diagnosis =
        diagnosis::Diagnose(child.PlayRelevant(0, 1, kNowMs - kDayMs), kNowMs);
    if (diagnosis_test::NamedProcedure(diagnosis) != nullptr) continue;
    EXPECT_TRUE(SomeTaskTells(diagnosis, GetParam(), Habit::kRight))
        << simulated::Key(GetParam()) << ", seed " << seed;
  }
}

INSTANTIATE_TEST_SUITE_P(Table, SuspectedHabitTest,
                         testing::Values(Habit::kAddedToEveryColumn, Habit::kAllDigitsAdded,
                                         Habit::kMisaligned, Habit::kColumnSumsWritten));

// The sheet practises the finding: the tasks on which the child's own habit goes wrong.
struct SheetCase {
  const char* key;
  simulated::PupilTraits traits;
  int32_t score;
};

class AimedSheetTest : public testing::TestWithParam<SheetCase> {};

TEST_P(AimedSheetTest, MostTasksAreOnesTheHabitGetsWrong) {
  const SheetCase& row = GetParam();
  for (uint32_t seed = 1; seed <= kSeeds; ++seed) {
    simulated::SimulatedPupil child(row.traits, seed);
    const diagnosis::Diagnosis diagnosis =
        diagnosis::Diagnose(child.PlayRelevant(row.score, 12, kNowMs - kDayMs), kNowMs);
    ASSERT_EQ(diagnosis_test::MainKey(diagnosis), row.key) << "seed " << seed;
    const auto sheet = report::ChoosePracticeSheet(diagnosis, std::nullopt, row.score, seed).tasks;
    const auto shown = std::count_if(sheet.begin(), sheet.end(), [&](const report::PracticeTask& task) {
      return simulated::Shows(row.traits, task.first, task.second);
    });
    EXPECT_GE(shown, 10) << row.key << ", seed " << seed;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, AimedSheetTest,
    testing::Values(SheetCase{"column-sums-written", {Habit::kColumnSumsWritten, {}, {}}, 0},
                    SheetCase{"carry-ignored", {Habit::kCarryIgnored, {}, {}}, 0},
                    SheetCase{"misaligned", {Habit::kMisaligned, {}, {}}, 6},
                    SheetCase{"zero", {Habit::kZero, {}, {}}, 12},
                    SheetCase{"fact", {Habit::kRight, {{{7, 8}, 14}}, {}}, 0}));

// Two causes at once: the sheet takes them in turn, so the sum not yet known comes too.
TEST(AimedSheetTest, PractisesEachCauseNamed) {
  uint32_t named = 0;
  for (uint32_t seed = 1; seed <= kSeeds; ++seed) {
    simulated::SimulatedPupil child({Habit::kCarryIgnored, {{{7, 8}, 14}}, {}}, seed);
    const diagnosis::Diagnosis diagnosis =
        diagnosis::Diagnose(child.PlayUntilMet(2, {{7, 8}}, 4, kNowMs - kDayMs), kNowMs);
    if (diagnosis::FactsNamed(diagnosis).empty()) continue;
    ++named;
    const auto sheet = report::ChoosePracticeSheet(diagnosis, std::nullopt, 2, seed).tasks;
    const auto with_the_sum =
        std::count_if(sheet.begin(), sheet.end(), [](const report::PracticeTask& task) {
          return simulated::AddsInAColumn(task.first, task.second, {7, 8});
        });
    EXPECT_GE(with_the_sum, 4) << "seed " << seed;
  }
  EXPECT_GE(named, kSeeds * 3 / 4);
}

TEST(AimedSheetTest, TheCarrySplitPractisesCarries) {
  const diagnosis::Diagnosis diagnosis = diagnosis::Diagnose(CarrySplitHistory(), kNowMs);
  for (const report::PracticeTask& task :
       report::ChoosePracticeSheet(diagnosis, std::nullopt, 0, 7).tasks) {
    EXPECT_TRUE(CarryNeeded(task.first, task.second)) << task.first << " + " << task.second;
  }
}

}  // namespace
