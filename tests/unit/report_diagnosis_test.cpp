// The diagnosis of a pupil's mistakes: what each wrong procedure writes, each key named for a simulated
// pupil who has it, silence for slips, and the rules on evidence, simplicity, facts and earlier weeks.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "report/Diagnosis.h"
#include "tests/support/SimulatedPupil.h"

namespace {

using report::Procedure;

// Histories are placed by counting back from this moment and Diagnose receives it as an argument,
// so the limits measured in weeks do not move with the real clock.
constexpr int64_t kNowMs = 1'800'000'000'000;
constexpr int64_t kDayMs = 24 * 3600 * 1000;

// One sum and the number a child following the procedure would put down for it. Empty boxes and
// leading zeros do not show in an int, so 70 + 50 = 120 reversed is 021 and stands here as 21.
struct WrittenCase {
  Procedure procedure;
  int first;
  int second;
  int written;
};

class WrongProcedureTest : public testing::TestWithParam<WrittenCase> {};

// Tests the rule alone, without a pupil or a history.
TEST_P(WrongProcedureTest, WritesWhatAChildFollowingItWrites) {
  const WrittenCase& row = GetParam();
  EXPECT_EQ(report::Written(row.procedure, row.first, row.second), row.written)
      << report::ProcedureKey(row.procedure) << " " << row.first << " + " << row.second;
}

// Some rows traced: with the carry ignored, 58 + 67 gives 5 from 15 and 1 from 11, so 15. From
// left to right, 5 + 6 = 11 leaves 1 and carries 1 to the units, 8 + 7 + 1 = 16 leaves 6, so 16.
// Misaligned, 25 stands under the 34 of 347 and counts as 250, so 597. With the zero rule, 305 +
// 47 gives 2, then 0 because of the zero, then 3, so 302. Rows such as 3 + 4 = 7 shifted right
// show sums the procedure leaves correct.
INSTANTIATE_TEST_SUITE_P(Table, WrongProcedureTest,
                         testing::Values(WrittenCase{Procedure::kCarryIgnored, 58, 67, 15},
                                         WrittenCase{Procedure::kFinalCarryDropped, 570, 480, 50},
                                         WrittenCase{Procedure::kFinalCarryDropped, 58, 67, 25},
                                         WrittenCase{Procedure::kCarryInvented, 23, 14, 47},
                                         WrittenCase{Procedure::kCarryInvented, 95, 14, 119},
                                         WrittenCase{Procedure::kTensWritten, 47, 38, 81},
                                         WrittenCase{Procedure::kShiftedLeft, 40, 45, 850},
                                         WrittenCase{Procedure::kShiftedRight, 40, 45, 8},
                                         WrittenCase{Procedure::kShiftedRight, 3, 4, 7},
                                         WrittenCase{Procedure::kReversed, 40, 45, 58},
                                         WrittenCase{Procedure::kReversed, 70, 50, 21},
                                         WrittenCase{Procedure::kMisaligned, 47, 5, 97},
                                         WrittenCase{Procedure::kMisaligned, 25, 347, 597},
                                         WrittenCase{Procedure::kLeftToRight, 58, 67, 16},
                                         WrittenCase{Procedure::kZero, 40, 25, 60},
                                         WrittenCase{Procedure::kZero, 305, 47, 302},
                                         WrittenCase{Procedure::kZero, 4, 5, 9}));

// A pupil with one key, at a score where the ladder's tasks let it show.
struct PupilCase {
  // Used in messages and test names; what is compared comes from the traits through ExpectedKeys.
  const char* key;
  simulated::PupilTraits traits;
  // Chosen for each habit, because a habit can be named only from tasks in which it changes the
  // answer: the misaligned pupil, for instance, needs addends of different lengths.
  int32_t score;
};

// A pupil with this habit only, without unknown facts or slips; the test adds the slips later.
simulated::PupilTraits With(simulated::Habit habit) { return {habit, {}, {}}; }

using simulated::Habit;

// The last row has two unknown facts at once, so both must be named. The dropped final carry
// stands at two scores, to show that the finding does not depend on one level of tasks.
const PupilCase kPupils[] = {
    {"carry-ignored", With(Habit::kCarryIgnoredUnitsOnly), 0},
    {"final-carry-dropped", With(Habit::kFinalCarryDropped), 0},
    {"final-carry-dropped", With(Habit::kFinalCarryDropped), 12},
    {"carry-invented", With(Habit::kCarryInvented), 0},
    {"misaligned", With(Habit::kMisaligned), 6},
    {"left-to-right", With(Habit::kLeftToRightUnitsOnly), 0},
    {"shifted", With(Habit::kShiftedRight), 6},
    {"fact", {Habit::kRight, {{{7, 8}, 14}}, {}}, 0},
    {"fact", {Habit::kRight, {{{6, 7}, 14}, {{4, 5}, 8}}, {}}, 12},
};

// The literature's patterns, and its forms of them, that the diagnosis does not name yet.
const PupilCase kLiteraturePupils[] = {
    {"column-sums-written", With(Habit::kColumnSumsWritten), 0},
    {"carry-ignored", With(Habit::kCarryIgnored), 0},
    {"tens-written", With(Habit::kTensWritten), 0},
    {"left-to-right", With(Habit::kLeftToRight), 0},
    {"added-to-every-column", With(Habit::kAddedToEveryColumn), 0},
    {"all-digits-added", With(Habit::kAllDigitsAdded), 0},
    {"zero", With(Habit::kZero), 12},
    {"zero-as-one", With(Habit::kZeroAsOne), 12},
    {"reversed", With(Habit::kReversed), 0},
    {"shifted", With(Habit::kShiftedLeft), 0},
};

// Puts the findings into one flat list, procedures first and then facts, each in the diagnosis's
// own order. Findings that have gone are not included, so an empty list means only that nothing
// current is named.
std::vector<std::string> NamedKeys(const report::Diagnosis& diagnosis) {
  std::vector<std::string> keys;
  for (const auto& finding : diagnosis.procedures) {
    keys.emplace_back(report::ProcedureKey(finding.procedure));
  }
  for (const auto& fact : diagnosis.facts) keys.push_back(report::FactKey(fact.smaller, fact.larger));
  return keys;
}

// A pupil with a wrong habit is expected to get that one key and nothing else; unknown facts count
// only for a pupil who otherwise adds rightly. For 7 + 8 → 14 the key is "7+8".
std::vector<std::string> ExpectedKeys(const PupilCase& pupil) {
  if (pupil.traits.habit != Habit::kRight) return {std::string(simulated::Key(pupil.traits.habit))};
  std::vector<std::string> keys;
  for (const auto& [sum, result] : pupil.traits.unknown_facts) {
    keys.push_back(report::FactKey(sum.first, sum.second));
  }
  return keys;
}

// Each pupil is paired with each slip rate, so the nine rows of kPupils at two rates make eighteen
// tests.
class PupilDiagnosisTest : public testing::TestWithParam<std::tuple<PupilCase, double>> {};

// The named keys must equal the expected ones exactly, so an additional finding fails as surely as
// a missing one. Five seeds guard against a result that holds for one lucky choice of tasks.
TEST_P(PupilDiagnosisTest, NamesThePupilsKeyAfterTwelveTasksWhereItShows) {
  const auto& [pupil, slip_rate] = GetParam();
  // A copy, since the parameter is const and shared by the seeds.
  simulated::PupilTraits traits = pupil.traits;
  // Replaces the row's slips. At a rate of 0.0 the habit shows undisturbed; at 0.1 it has to be
  // named in spite of some other wrong digits.
  traits.slips = {{simulated::SlipKind::kOtherDigit, slip_rate}};
  for (uint32_t seed = 1; seed <= 5; ++seed) {
    simulated::SimulatedPupil child(traits, seed);
    const auto tasks = child.PlayRelevant(pupil.score, 12, kNowMs - kDayMs);
    const report::Diagnosis diagnosis = report::Diagnose(tasks, kNowMs);
    std::vector<std::string> named = NamedKeys(diagnosis);
    std::vector<std::string> expected = ExpectedKeys(pupil);
    // Both lists are sorted because the order of two facts is of no concern here.
    std::sort(named.begin(), named.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(named, expected) << pupil.key << " at score " << pupil.score << ", slips " << slip_rate
                               << ", seed " << seed;
    // Once a cause is named, the mistakes must not be called slips as well.
    EXPECT_FALSE(diagnosis.slips());
    for (const auto& finding : diagnosis.procedures) {
      // At most three examples are kept, and fewer only if fewer answers were explained. The
      // explicit size_t is needed because std::min wants both arguments of one type.
      EXPECT_EQ(finding.examples.size(), std::min<size_t>(3, finding.explained));
      EXPECT_LE(finding.explained, finding.applicable);
    }
  }
}

// Gives names such as "0_carry_ignored_at_0" and "1_carry_ignored_at_0_with_slips". The index
// keeps them distinct even if two rows share a key and a score; hyphens become underscores because
// GoogleTest does not accept them.
std::string PupilName(const testing::TestParamInfo<std::tuple<PupilCase, double>>& info) {
  const auto& [pupil, slip_rate] = info.param;
  std::string name = std::to_string(info.index) + "_" + pupil.key + "_at_" +
                     std::to_string(pupil.score) + (slip_rate > 0 ? "_with_slips" : "");
  std::replace(name.begin(), name.end(), '-', '_');
  return name;
}

INSTANTIATE_TEST_SUITE_P(Table, PupilDiagnosisTest,
                         testing::Combine(testing::ValuesIn(kPupils), testing::Values(0.0, 0.1)),
                         PupilName);
// Disabled until the diagnosis knows the literature's catalogue.
INSTANTIATE_TEST_SUITE_P(DISABLED_Literature, PupilDiagnosisTest,
                         testing::Combine(testing::ValuesIn(kLiteraturePupils),
                                          testing::Values(0.0, 0.1)),
                         PupilName);

// A slip now and then can repeat the same wrong digit by chance; the goal is at most 2 % of such
// pupils with any finding, and none of them with a procedure.
TEST(SlipDiagnosisTest, TenPercentRandomSlipsNameNoProcedureAndNoFact) {
  // The limit on findings is applied to each score by itself, so one level of tasks cannot hide
  // behind the others.
  for (const int32_t score : {0, 6, 12}) {
    int pupils_with_findings = 0;
    // The seeds run from 1 to 100, so the pupils are the same in each run and the limit cannot
    // fail now and then.
    for (uint32_t seed = 1; seed <= 100; ++seed) {
      simulated::SimulatedPupil child({Habit::kRight, {}, {{simulated::SlipKind::kOtherDigit, 0.1}}},
                                      seed);
      const auto tasks = child.PlayRelevant(score, 60, kNowMs - kDayMs);
      const report::Diagnosis diagnosis = report::Diagnose(tasks, kNowMs);
      // Procedures have no tolerance: one pupil with a procedure fails the test. What is counted
      // on the next line is therefore, in a passing run, a fact named by chance.
      EXPECT_TRUE(diagnosis.procedures.empty()) << "score " << score << ", seed " << seed;
      if (!NamedKeys(diagnosis).empty()) ++pupils_with_findings;
      if (diagnosis.facts.empty()) {
        // Without any finding the wrong answers must be called slips, but a pupil who happened to
        // make no mistake must not be told of slips.
        EXPECT_EQ(diagnosis.slips(), diagnosis.wrong_first_checks > 0);
      }
    }
    // Two of the hundred pupils are the 2 %.
    EXPECT_LE(pupils_with_findings, 2) << "score " << score;
  }
}

// Hand-made histories for the rules: each first answer, right or as written, one a minute.
struct AnswerRow {
  int first;
  int second;
  int written;
};

// Builds one task for each row, with a single check, so the first answer is also the only one.
// Rows are in order of time: the third is shown 120,000 ms after start_ms and checked one second
// later.
std::vector<history::TaskRecord> History(const std::vector<AnswerRow>& rows, int64_t start_ms) {
  std::vector<history::TaskRecord> tasks;
  for (const AnswerRow& row : rows) {
    history::TaskRecord task;
    task.addend1 = row.first;
    task.addend2 = row.second;
    // The size is read before the task is added and so serves as the row's index, 0 for the first.
    task.shown_at = start_ms + 60000 * static_cast<int64_t>(tasks.size());
    // The verdict is worked out from the numbers, so a row cannot claim to be right while holding
    // a wrong sum.
    const bool right = row.written == row.first + row.second;
    task.checks.push_back({task.shown_at + 1000, simulated::Boxes(row.written), right, {}});
    tasks.push_back(task);
  }
  return tasks;
}

struct RuleCase {
  const char* what;
  std::vector<AnswerRow> answers;
  // The exact list in the order of NamedKeys; empty means that the evidence must not suffice.
  std::vector<std::string> named;
};

class DiagnosisRuleTest : public testing::TestWithParam<RuleCase> {};

// Unlike the test for pupils this one does not sort, so a row with several keys would have to give
// them in the diagnosis's order.
TEST_P(DiagnosisRuleTest, NamesOnlyWhatTheRulesAllow) {
  const RuleCase& row = GetParam();
  EXPECT_EQ(NamedKeys(report::Diagnose(History(row.answers, kNowMs - kDayMs), kNowMs)), row.named)
      << row.what;
}

// In both rows with four of six, 18 + 18 → 26 and three others fit the ignored carry. What differs
// is 16 + 16: the right 32 is a second contradiction and forbids the finding, the wrong 33 leaves
// one and allows it. In the dropped final carries, 48 + 27 = 75 has its inner carry, which rules
// the ignored carry out. For 24 + 36 → 59 the units' 9 makes no carry, so the tens' 5 from 2 + 3
// is right and only 4 + 6 is at fault.
INSTANTIATE_TEST_SUITE_P(
    Table, DiagnosisRuleTest,
    testing::Values(
        RuleCase{"three carries ignored of three",
                 {{58, 67, 15}, {48, 27, 65}, {39, 46, 75}},
                 {"carry-ignored"}},
        RuleCase{"two explained answers are not enough", {{58, 67, 15}, {48, 27, 65}}, {}},
        RuleCase{"four of six, two right at once: contradicted too often",
                 {{58, 67, 15}, {48, 27, 65}, {39, 46, 75}, {18, 18, 26}, {17, 17, 34}, {16, 16, 32}},
                 {}},
        RuleCase{"four of six, one right at once, one other slip",
                 {{58, 67, 15}, {48, 27, 65}, {39, 46, 75}, {18, 18, 26}, {17, 17, 34}, {16, 16, 33}},
                 {"carry-ignored"}},
        RuleCase{"three of seven is not most",
                 {{58, 67, 15},
                  {48, 27, 65},
                  {39, 46, 75},
                  {18, 18, 37},
                  {17, 17, 35},
                  {16, 16, 33},
                  {19, 19, 39}},
                 {}},
        RuleCase{"only final carries left out: the simpler procedure wins",
                 {{72, 51, 23}, {61, 53, 14}, {80, 40, 20}, {12, 13, 25}},
                 {"final-carry-dropped"}},
        RuleCase{"inner carries right, final ones dropped",
                 {{72, 51, 23}, {61, 53, 14}, {48, 27, 75}, {86, 75, 61}},
                 {"final-carry-dropped"}},
        RuleCase{"inner carries ignored as well",
                 {{72, 51, 23}, {48, 27, 65}, {86, 75, 51}},
                 {"carry-ignored"}},
        RuleCase{"7 + 8 wrong twice the same way in three",
                 {{47, 18, 64}, {27, 38, 64}, {17, 8, 25}},
                 {"7+8"}},
        RuleCase{"7 + 8 met twice only", {{47, 18, 64}, {27, 38, 64}}, {}},
        RuleCase{
            "7 + 8 wrong twice, two different results", {{47, 18, 64}, {27, 38, 63}, {17, 8, 25}}, {}},
        RuleCase{"a fact read with the carry the child made: 4 + 6 = 9, no carry into 2 + 3",
                 {{24, 36, 59}, {34, 26, 59}, {44, 16, 59}, {23, 32, 55}},
                 {"4+6"}}));

// 12 + 12 has no carry, so it counts among the six recent tasks but not among the five to which
// the procedure applies.
TEST(DiagnosisTest, FindingCarriesItsEvidenceNewestFirst) {
  const report::Diagnosis diagnosis = report::Diagnose(
      History({{58, 67, 15}, {48, 27, 65}, {12, 12, 24}, {39, 46, 75}, {18, 18, 26}, {29, 29, 48}},
              kNowMs - kDayMs),
      kNowMs);
  // ASSERT, because the next line indexes the vector; the same holds for the examples below.
  ASSERT_EQ(diagnosis.procedures.size(), 1u);
  const report::ProcedureFinding& finding = diagnosis.procedures[0];
  EXPECT_EQ(finding.explained, 5);
  EXPECT_EQ(finding.applicable, 5);
  ASSERT_EQ(finding.examples.size(), 3u);
  // The last row of the history comes first. The third example is 39 + 46, as the two older wrong
  // answers no longer fit among the three.
  EXPECT_EQ(finding.examples[0].first, 29);
  // Five boxes with the number set to the right, as the child filled them.
  EXPECT_EQ(finding.examples[0].boxes, "___48");
  EXPECT_EQ(finding.examples[2].first, 39);
  EXPECT_EQ(diagnosis.recent_tasks, 6);
  EXPECT_EQ(diagnosis.wrong_first_checks, 5);
}

// Checks both sides of the limit with one history: first with enough recent tasks to push the old
// habit out, then with so few that older work has to be used.
TEST(DiagnosisTest, RecentWorkIsTheLastEightWeeksOrSixtyTasks) {
  simulated::SimulatedPupil before(With(Habit::kCarryIgnoredUnitsOnly), 7);
  simulated::SimulatedPupil now(With(Habit::kRight), 8);
  std::vector<history::TaskRecord> tasks = before.PlayRelevant(0, 40, kNowMs - 100 * kDayMs);
  const std::vector<history::TaskRecord> recent = now.PlayRelevant(0, 70, kNowMs - 10 * kDayMs);
  // Appending the later run after the earlier one keeps the tasks in order of time, and lets the
  // recent ones be cut off the end afterwards.
  tasks.insert(tasks.end(), recent.begin(), recent.end());

  const report::Diagnosis diagnosis = report::Diagnose(tasks, kNowMs);
  // All seventy tasks lie within the eight weeks, so sixty is not an upper limit: it only matters
  // when the weeks hold fewer.
  EXPECT_EQ(diagnosis.recent_tasks, 70);
  EXPECT_TRUE(diagnosis.procedures.empty());
  ASSERT_EQ(diagnosis.gone.size(), 1u);
  EXPECT_EQ(diagnosis.gone[0].procedure, Procedure::kCarryIgnored);
  // The chances are the recent tasks in which the habit could have shown. They must be numerous
  // enough to call it gone, yet fewer than all seventy, since some tasks have no carry to ignore.
  EXPECT_GE(diagnosis.gone[0].chances, 20);
  EXPECT_LT(diagnosis.gone[0].chances, 70);
  // Not one of those chances repeated the old mistake.
  EXPECT_EQ(diagnosis.gone[0].repeated, 0);

  // Four tasks in the eight weeks: the older ones fill the sixty, and the finding stays.
  tasks.erase(tasks.end() - 66, tasks.end());
  const report::Diagnosis few = report::Diagnose(tasks, kNowMs);
  // Four tasks from the recent run and 56 from the older one.
  EXPECT_EQ(few.recent_tasks, 60);
  EXPECT_EQ(NamedKeys(few), std::vector<std::string>{"carry-ignored"});
  // The same habit cannot be current and gone at once.
  EXPECT_TRUE(few.gone.empty());
}

}  // namespace
