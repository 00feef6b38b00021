// The diagnosis's rules on hand-written histories: what counts as evidence (first answers, before
// help, once per task), the procedures that carry more than 1 or write two digits in a column named
// as themselves and never as facts, and too few answers said as such.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "diagnosis/Diagnosis.h"
#include "tests/support/DiagnosisReading.h"
#include "tests/support/SumBoxes.h"

namespace {

constexpr int64_t kNowMs = 1'800'000'000'000;
constexpr int64_t kDayMs = 24 * 3600 * 1000;

// One task: its first answer as the child wrote it, leftmost first ("" for the right sum), and
// whether help showed the sum before it; a wrong first answer is followed by `retypes` more wrong
// checks and then the right sum.
struct Row {
  int first;
  int second;
  std::string written = "";
  bool helped_first = false;
  int retypes = 0;
};

std::vector<history::TaskRecord> History(const std::vector<Row>& rows, int64_t start_ms) {
  std::vector<history::TaskRecord> tasks;
  for (const Row& row : rows) {
    history::TaskRecord task;
    task.addend1 = row.first;
    task.addend2 = row.second;
    task.shown_at = start_ms + 60000 * static_cast<int64_t>(tasks.size());
    const std::string right = std::to_string(row.first + row.second);
    const std::string written = row.written.empty() ? right : row.written;
    int64_t at = task.shown_at + 1000;
    if (row.helped_first) task.helps.push_back(at++);
    task.checks.push_back({at++, simulated::Boxes(written), written == right, {}});
    for (int retype = 0; retype < row.retypes; ++retype) {
      task.checks.push_back({at++, simulated::Boxes(written), false, {}});
    }
    if (written != right) task.checks.push_back({at++, simulated::Boxes(right), true, {}});
    tasks.push_back(task);
  }
  return tasks;
}

diagnosis::Diagnosis DiagnosisOf(const std::vector<Row>& rows) {
  return diagnosis::Diagnose(History(rows, kNowMs - kDayMs), kNowMs);
}

struct RuleCase {
  const char* what;
  std::vector<Row> answers;
  std::string named;
};

class DiagnosisRuleTest : public testing::TestWithParam<RuleCase> {};

TEST_P(DiagnosisRuleTest, NamesWhatTheAnswersShow) {
  const RuleCase& row = GetParam();
  const diagnosis::Diagnosis diagnosis = DiagnosisOf(row.answers);
  EXPECT_EQ(diagnosis_test::MainKey(diagnosis), row.named) << row.what;
}

INSTANTIATE_TEST_SUITE_P(
    Table, DiagnosisRuleTest,
    testing::Values(
        // Each column's whole total: once named slips, and 777 + 14 -> 7811 an invented carry.
        RuleCase{"column sums written",
                 {{47, 38, "715"},
                  {67, 18, "715"},
                  {74, 56, "1210"},
                  {23, 37, "510"},
                  {58, 27, "715"},
                  {12, 13},
                  {41, 25},
                  {777, 14, "7811"},
                  {28, 35, "513"},
                  {16, 25, "311"}},
                 "column-sums-written"},
        // Carrying the units digit: once read as facts such as 7 + 8 -> 11.
        RuleCase{"tens written, the units carried",
                 {{47, 38, "121"},
                  {28, 35, "81"},
                  {36, 46, "91"},
                  {12, 13},
                  {57, 17, "101"},
                  {41, 25},
                  {18, 16, "61"},
                  {65, 27, "101"}},
                 "tens-written"},
        RuleCase{"left to right, the units written whole",
                 {{58, 67, "116"},
                  {47, 38, "715"},
                  {57, 61, "19"},
                  {12, 13},
                  {36, 85, "112"},
                  {41, 25},
                  {64, 72, "37"},
                  {28, 34, "512"}},
                 "left-to-right"},
        RuleCase{"the leftmost column written whole, carries ignored",
                 {{57, 67, "114"}, {347, 285, "522"}, {456, 378, "724"}, {12, 13}, {48, 27, "65"}},
                 "carry-ignored"},
        // N + 0 taken as N + 1: once a scatter of 0 + N facts, or nothing.
        RuleCase{"zero as one",
                 {{40, 25, "66"},
                  {12, 13},
                  {30, 47, "78"},
                  {105, 203, "318"},
                  {41, 25},
                  {60, 18, "79"},
                  {23, 70, "94"},
                  {205, 14, "229"}},
                 "zero-as-one"},
        RuleCase{"a one-digit addend added to every column",
                 {{52, 3, "85"}, {43, 5, "98"}, {12, 13}, {61, 2, "83"}, {33, 24}},
                 "added-to-every-column"},
        RuleCase{"every digit added",
                 {{52, 3, "10"}, {43, 5, "12"}, {12, 13}, {61, 2, "9"}, {33, 24}},
                 "all-digits-added"},
        // Three tasks, one slip: once the page already spoke of slips.
        RuleCase{"three tasks, one wrong", {{12, 13}, {41, 25, "67"}, {33, 24}}, "too-few-answers"},
        RuleCase{
            "three tasks, one carry forgotten", {{12, 13}, {48, 27, "65"}, {33, 24}}, "too-few-answers"},
        RuleCase{"two wrong answers of a procedure are not enough",
                 {{58, 67, "115"}, {48, 27, "65"}, {12, 13}, {33, 24}},
                 "too-few-answers"},
        RuleCase{"slips: one digit wrong in a third of the answers",
                 {{12, 13, "26"},
                  {41, 25},
                  {33, 24},
                  {58, 67},
                  {48, 27, "76"},
                  {23, 45},
                  {39, 46, "84"},
                  {18, 18},
                  {17, 12},
                  {57, 61, "119"},
                  {44, 32},
                  {26, 35}},
                 "slips"},
        // Counting on also writes 64 for 47 + 18: the sums of digits from 3 up that the child adds
        // right tell the two apart.
        RuleCase{"the same wrong sum for 7 + 8 three times",
                 {{47, 18, "64"},
                  {27, 38, "64"},
                  {17, 8, "24"},
                  {12, 13},
                  {33, 24},
                  {41, 25},
                  {34, 45},
                  {43, 35},
                  {36, 43},
                  {53, 44},
                  {65, 34},
                  {46, 53},
                  {54, 33},
                  {63, 36}},
                 "fact"},
        RuleCase{"no mistakes", {{12, 13}, {41, 25}, {33, 24}}, ""},
        // Answers typed after help showed the sum, or retyped after the error sound, are not evidence.
        RuleCase{"after help the sum is copied, not the child's own",
                 {{58, 67, "115", true}, {48, 27, "65", true}, {39, 46, "75", true}, {12, 13}},
                 ""},
        RuleCase{"one task retyped seven times is one answer",
                 {{58, 67, "115", false, 7}, {12, 13}, {33, 24}},
                 "too-few-answers"}));

TEST(DiagnosisEvidenceTest, SaysHowStrongInTheChildsOwnNumbersNewestFirst) {
  const diagnosis::Diagnosis diagnosis = DiagnosisOf({{57, 67, "114"},
                                                      {48, 27, "65"},
                                                      {12, 12},
                                                      {39, 46, "75"},
                                                      {18, 18, "26"},
                                                      {29, 29, "48"},
                                                      {28, 25}});
  ASSERT_EQ(diagnosis_test::MainKey(diagnosis), "carry-ignored");
  const diagnosis::ProcedureFinding& finding = *diagnosis_test::NamedProcedure(diagnosis);
  EXPECT_EQ(finding.applicable, 6);
  EXPECT_EQ(finding.explained, 5);
  EXPECT_EQ(finding.contradicted, 1);
  ASSERT_EQ(finding.examples.size(), 3u);
  EXPECT_EQ(finding.examples[0].first, 29);
  EXPECT_EQ(finding.examples[0].boxes, "___48");
  EXPECT_EQ(finding.examples[2].first, 39);
  EXPECT_EQ(diagnosis.recent_tasks, 7);
  EXPECT_EQ(diagnosis.wrong_first_checks, 5);
}

TEST(DiagnosisEvidenceTest, SaysAboutHowManyMoreTasksWouldTellWhenTooEarly) {
  const diagnosis::Diagnosis diagnosis = DiagnosisOf({{12, 13}, {48, 27, "65"}, {33, 24}});
  const auto* early = std::get_if<diagnosis::TooEarly>(&diagnosis.verdict);
  ASSERT_NE(early, nullptr);
  EXPECT_GE(early->more_tasks, 2);
  EXPECT_LE(early->more_tasks, 60);
  EXPECT_GT(early->told_share_percent, 50);
  EXPECT_FALSE(diagnosis_test::NamedProcedure(diagnosis));
  EXPECT_TRUE(diagnosis::FactsNamed(diagnosis).empty());
}

TEST(DiagnosisEvidenceTest, RecentWorkIsTheLastEightWeeksOrSixtyTasksAndOlderFindingsGo) {
  std::vector<Row> carry_ignored;
  std::vector<Row> right;
  for (int task = 0; task < 60; ++task)
    carry_ignored.push_back({57 + task % 2, 67, task % 2 == 0 ? "114" : "115"});
  for (int task = 0; task < 40; ++task) right.push_back({57 + task % 2, 67});
  for (int task = 0; task < 30; ++task) right.push_back({12, 13 + task % 5});
  std::vector<history::TaskRecord> tasks = History(carry_ignored, kNowMs - 100 * kDayMs);
  const auto recent = History(right, kNowMs - 10 * kDayMs);
  tasks.insert(tasks.end(), recent.begin(), recent.end());

  const diagnosis::Diagnosis diagnosis = diagnosis::Diagnose(tasks, kNowMs);
  EXPECT_EQ(diagnosis.recent_tasks, 70);
  EXPECT_EQ(std::holds_alternative<diagnosis::NoMistakes>(diagnosis.verdict), true);
  ASSERT_EQ(diagnosis.gone.size(), 1u);
  EXPECT_EQ(diagnosis.gone[0].procedure->key, "carry-ignored");
  EXPECT_EQ(diagnosis.gone[0].chances, 40);
  EXPECT_EQ(diagnosis.gone[0].repeated, 0);

  // Four tasks in the eight weeks: the older ones fill the sixty, and the finding stays.
  tasks.erase(tasks.end() - 66, tasks.end());
  const diagnosis::Diagnosis few = diagnosis::Diagnose(tasks, kNowMs);
  EXPECT_EQ(few.recent_tasks, 60);
  EXPECT_EQ(diagnosis_test::MainKey(few), "carry-ignored");
  EXPECT_TRUE(few.gone.empty());
}

}  // namespace
