// The diagnosis's page parts for simulated pupils: findings with their keys, the child's examples in
// a column with the wrong digits marked, the facts, slips, the practice sheet and the text lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <sstream>
#include <string>

#include "report/DiagnosisHtml.h"
#include "report/DiagnosisText.h"
#include "report/PracticeSheet.h"
#include "report/PupilSection.h"
#include "tests/support/SimulatedPupil.h"

namespace {

using report::Procedure;
using simulated::Habit;
using simulated::SlipKind;

constexpr int64_t kNowMs = 1'800'000'000'000;
constexpr int64_t kDayMs = 24 * 3600 * 1000;

report::Diagnosis DiagnosisOf(const simulated::PupilTraits& traits, int32_t score, int relevant) {
  simulated::SimulatedPupil child(traits, 3);
  return report::Diagnose(child.PlayRelevant(score, relevant, kNowMs - kDayMs), kNowMs);
}

int Count(const std::string& text, const std::string& part) {
  int count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

struct PageCase {
  const char* what;
  simulated::PupilTraits traits;
  int32_t score;
  int relevant;
  const char* element;   // the finding's element
  const char* sentence;  // the start of its words
  const char* text_line;
};

class DiagnosisPageTest : public testing::TestWithParam<PageCase> {};

TEST_P(DiagnosisPageTest, NamesTheFindingInWordsWithItsKeyAndInTheText) {
  const PageCase& row = GetParam();
  const report::Diagnosis diagnosis = DiagnosisOf(row.traits, row.score, row.relevant);
  const std::string html = report::FindingsHtml(diagnosis).Text();
  EXPECT_NE(html.find(row.element), std::string::npos) << row.what << "\n" << html;
  EXPECT_NE(html.find(row.sentence), std::string::npos) << row.what << "\n" << html;
  std::ostringstream text;
  report::WriteDiagnosisText(diagnosis, text);
  EXPECT_NE(text.str().find(row.text_line), std::string::npos) << row.what << "\n" << text.str();
}

INSTANTIATE_TEST_SUITE_P(
    Table, DiagnosisPageTest,
    testing::Values(
        PageCase{"carry ignored",
                 {Habit::kCarryIgnoredUnitsOnly, {}, {}},
                 0,
                 6,
                 "<li data-finding=\"carry-ignored\">",
                 "Забывает прибавить единицу переноса: 6 из 6 задач с переносом",
                 "    carry-ignored: does not add the carry, 6 of 6 tasks with a carry; e.g. "},
        PageCase{"a fact",
                 {Habit::kRight, {{{7, 8}, 14}}, {}},
                 0,
                 5,
                 "<li data-fact=\"7+8\">",
                 "7 + 8: пишет 14 (5 раз из 5)",
                 "    fact 7+8: writes 14 (5 of 5 times)"},
        PageCase{"slips",
                 {Habit::kRight, {}, {{SlipKind::kOtherDigit, 0.2}}},
                 0,
                 30,
                 "<p class=\"finding-text\" data-finding=\"slips\">",
                 "Ошибки без системы (",
                 "    slips: "}));

// Disabled until the diagnosis knows the literature's catalogue.
INSTANTIATE_TEST_SUITE_P(
    DISABLED_Literature, DiagnosisPageTest,
    testing::Values(PageCase{
        "reversed",
        {Habit::kReversed, {}, {}},
        0,
        5,
        "<li data-finding=\"reversed\">",
        "Пишет цифры ответа в обратном порядке (85 → 58): 5 из 5 задач</p>",
        "    reversed: writes the answer's digits in reverse order, 5 of 5 tasks; e.g."}));

// The summary's sentence on the main trouble: a named cause with one of the child's own answers,
// slips called slips, and without a finding the most frequent kind of mistake as before.
struct TroubleCase {
  const char* what;
  simulated::PupilTraits traits;
  int32_t score;
  int relevant;
  int64_t mistakes_lately;  // answers with a mistake in the last four weeks
  const char* starts;
  bool real_example;  // "A + B → W вместо S", W what the child wrote
};

class MainTroubleTest : public testing::TestWithParam<TroubleCase> {};

TEST_P(MainTroubleTest, NamesTheCauseWithTheChildsOwnAnswer) {
  const TroubleCase& row = GetParam();
  report::PupilFigures figures;
  figures.diagnosis = DiagnosisOf(row.traits, row.score, row.relevant);
  figures.mistakes = {{history::MistakeKind::kCarryForgotten, row.mistakes_lately, 0, std::nullopt}};
  const std::string sentence = report::MainTrouble(figures);
  EXPECT_TRUE(sentence.starts_with(row.starts)) << row.what << "\n" << sentence;
  std::smatch example;
  const bool has_example =
      std::regex_search(sentence, example, std::regex("(\\d+) \\+ (\\d+) → (\\d+) вместо (\\d+)\\.$"));
  ASSERT_EQ(has_example, row.real_example) << row.what << "\n" << sentence;
  if (!has_example) return;
  const int first = std::stoi(example[1]);
  const int second = std::stoi(example[2]);
  EXPECT_EQ(std::stoi(example[4]), first + second) << sentence;
  if (row.traits.habit != Habit::kRight) {
    EXPECT_EQ(example[3].str(), simulated::Written(row.traits.habit, {}, first, second)) << sentence;
  } else {
    EXPECT_NE(std::stoi(example[3]), first + second) << sentence;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, MainTroubleTest,
    testing::Values(
        TroubleCase{"carry ignored",
                    {Habit::kCarryIgnoredUnitsOnly, {}, {}},
                    0,
                    12,
                    12,
                    "Главная трудность — забывает прибавить единицу переноса: ",
                    true},
        TroubleCase{"carry ignored and slips",
                    {Habit::kCarryIgnoredUnitsOnly, {}, {{SlipKind::kOtherDigit, 0.1}}},
                    12,
                    12,
                    12,
                    "Главная трудность — забывает прибавить единицу переноса: ",
                    true},
        TroubleCase{"zero",
                    {Habit::kZero, {}, {}},
                    12,
                    12,
                    12,
                    "Главная трудность — считает, что ноль в разряде даёт в ответе 0",
                    true},
        TroubleCase{"a fact",
                    {Habit::kRight, {{{7, 8}, 14}}, {}},
                    0,
                    8,
                    8,
                    "Главная трудность — пока не выучено сложение 7 + 8: пишет 14 (",
                    true},
        TroubleCase{"slips",
                    {Habit::kRight, {}, {{SlipKind::kOtherDigit, 0.2}}},
                    12,
                    30,
                    6,
                    "Ошибки без системы — это описки, а не пробел в понимании; чаще других — забытый "
                    "перенос (6 ответов за четыре недели).",
                    false},
        // Mistakes of the last four weeks that the recent work's first checks do not show.
        TroubleCase{"no finding",
                    {Habit::kRight, {}, {}},
                    0,
                    20,
                    2,
                    "Чаще всего трудно: забытый перенос — 2 ответа за четыре недели.",
                    false},
        TroubleCase{"no mistakes lately",
                    {Habit::kCarryIgnoredUnitsOnly, {}, {}},
                    0,
                    12,
                    0,
                    "За последние четыре недели ошибок нет.",
                    false}),
    [](const testing::TestParamInfo<TroubleCase>& info) {
      std::string name = info.param.what;
      std::replace(name.begin(), name.end(), ' ', '_');
      return name;
    });

TEST(DiagnosisPageTest, ShowsTheFactsUnderOneFindingWithAdvice) {
  const std::string html =
      report::FindingsHtml(DiagnosisOf({Habit::kRight, {{{7, 8}, 14}, {{3, 4}, 8}}, {}}, 0, 8)).Text();
  EXPECT_EQ(Count(html, "data-finding=\"fact\""), 1);
  EXPECT_EQ(Count(html, "data-fact=\""), 2);
  EXPECT_NE(html.find("<li data-fact=\"3+4\">3 + 4: пишет 8 ("), std::string::npos) << html;
  EXPECT_EQ(Count(html, "class=\"advice\""), 1);
}

TEST(DiagnosisPageTest, SaysNothingWithoutMistakes) {
  EXPECT_EQ(report::FindingsHtml(DiagnosisOf({Habit::kRight, {}, {}}, 0, 20)).Text(), "");
  std::ostringstream text;
  report::WriteDiagnosisText(DiagnosisOf({Habit::kRight, {}, {}}, 0, 20), text);
  EXPECT_EQ(text.str(), "");
}

TEST(DiagnosisPageTest, SaysWhenAFindingOfEarlierWeeksHasGone) {
  simulated::SimulatedPupil before({Habit::kCarryIgnoredUnitsOnly, {}, {}}, 5);
  simulated::SimulatedPupil now({Habit::kRight, {}, {}}, 6);
  std::vector<history::TaskRecord> tasks = before.PlayRelevant(0, 20, kNowMs - 100 * kDayMs);
  const auto recent = now.PlayRelevant(0, 70, kNowMs - 5 * kDayMs);
  tasks.insert(tasks.end(), recent.begin(), recent.end());
  const std::string html = report::FindingsHtml(report::Diagnose(tasks, kNowMs)).Text();
  EXPECT_EQ(html.find("data-finding=\"carry-ignored\""), std::string::npos) << html;
  EXPECT_NE(html.find("<li data-finding-gone=\"carry-ignored\">Раньше случалось забывать прибавить "
                      "единицу переноса. Теперь прошло: ни разу в последних "),
            std::string::npos)
      << html;
}

struct ExampleCase {
  int first;
  int second;
  const char* boxes;
  const char* written_row;
};

class ColumnExampleTest : public testing::TestWithParam<ExampleCase> {};

TEST_P(ColumnExampleTest, WritesTheAnswerAsTheChildDidWithTheWrongDigitsMarked) {
  const ExampleCase& row = GetParam();
  const std::string html = report::ColumnExampleHtml({row.first, row.second, row.boxes, 0}).Text();
  EXPECT_NE(html.find(row.written_row), std::string::npos) << html;
}

INSTANTIATE_TEST_SUITE_P(
    Table, ColumnExampleTest,
    testing::Values(
        // The hundreds' 1 left out and the tens one too small: both marked, the units not.
        ExampleCase{58, 67, "___15",
                    "<tr class=\"sum\"><td class=\"sign\"></td><td class=\"wrong\"></td>"
                    "<td class=\"wrong\">1</td><td>5</td></tr>"},
        // A digit too many on the left is marked; the right ones shifted are all wrong.
        ExampleCase{40, 45, "__850",
                    "<td class=\"wrong\">8</td><td class=\"wrong\">5</td><td class=\"wrong\">0</td>"},
        // A 0 before the sum's digits changes nothing.
        ExampleCase{12, 13, "__025", "<td>0</td><td>2</td><td>5</td></tr>"},
        // A box left empty inside the answer.
        ExampleCase{47, 38, "___8_", "<td>8</td><td class=\"wrong\"></td></tr>"}));

TEST(PracticeSheetTest, ChoosesTasksForTheFindingsAndLaysThemOutWithEmptyBoxes) {
  const report::Diagnosis diagnosis =
      DiagnosisOf({Habit::kCarryIgnoredUnitsOnly, {{{7, 8}, 14}}, {}}, 0, 12);
  ASSERT_EQ(diagnosis.procedures.size(), 1u);
  const auto tasks = report::ChoosePracticeTasks(diagnosis, 0, 42);
  ASSERT_EQ(tasks.size(), 12u);
  for (size_t index = 0; index < tasks.size(); ++index) {
    const auto [first, second] = tasks[index];
    EXPECT_LT(first + second, 200);  // the pupil's present rung: two-digit addends
    EXPECT_NE(report::Written(Procedure::kCarryIgnored, first, second), first + second)
        << first << " + " << second << " needs no carry";
  }
  const std::string html = report::PracticeSheetHtml(tasks, "practice-1").Text();
  EXPECT_EQ(Count(html, "<table class=\"practice-task\""), 12);
  EXPECT_EQ(Count(html, "<td class=\"box\"></td>"), 12 * 5);
  const std::string first_answer =
      "Ответы: 1) " + std::to_string(tasks[0].first + tasks[0].second) + ";";
  EXPECT_NE(html.find("<p class=\"practice-answers\">" + first_answer), std::string::npos) << html;
  const auto again = report::ChoosePracticeTasks(diagnosis, 0, 42);
  EXPECT_TRUE(std::equal(tasks.begin(), tasks.end(), again.begin(), [](const auto& a, const auto& b) {
    return a.first == b.first && a.second == b.second;
  }));
}

TEST(PracticeSheetTest, PractisesEachFactNotYetKnown) {
  const report::Diagnosis diagnosis = DiagnosisOf({Habit::kRight, {{{6, 7}, 12}}, {}}, 12, 6);
  ASSERT_EQ(diagnosis.facts.size(), 1u);
  for (const auto& [first, second] : report::ChoosePracticeTasks(diagnosis, 12, 7)) {
    bool holds_fact = false;
    for (int place = 0; place < 3; ++place) {
      const int a = report::DigitAt(first, place);
      const int b = report::DigitAt(second, place);
      holds_fact = holds_fact || (std::min(a, b) == 6 && std::max(a, b) == 7);
    }
    EXPECT_TRUE(holds_fact) << first << " + " << second;
  }
}

// At score 12 both addends have hundreds, bar a hundreds digit drawn as 0.
TEST(PracticeSheetTest, GivesTasksOfThePresentLevelForSlips) {
  int both_with_hundreds = 0;
  for (const auto& [first, second] : report::ChoosePracticeTasks(
           DiagnosisOf({Habit::kRight, {}, {{SlipKind::kOtherDigit, 0.2}}}, 12, 30), 12, 9)) {
    if (first >= 100 && second >= 100) ++both_with_hundreds;
  }
  EXPECT_GE(both_with_hundreds, 8);
}

}  // namespace
