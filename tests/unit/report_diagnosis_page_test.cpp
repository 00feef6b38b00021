// The diagnosis's page parts for simulated pupils: findings with their keys, the child's examples in
// a column with the wrong digits marked, the facts, slips, too few answers and the text lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <regex>
#include <sstream>
#include <string>

#include "diagnosis/Catalogue.h"
#include "history/LocalCalendar.h"
#include "report/figures/PupilFigures.h"
#include "report/page/DiagnosisHtml.h"
#include "report/page/PupilSection.h"
#include "report/text/DiagnosisText.h"
#include "report/words/DiagnosisWords.h"
#include "report/words/NextStepsWords.h"
#include "report/words/RussianWords.h"
#include "tests/support/CatalogueRow.h"
#include "tests/support/DiagnosisReading.h"
#include "tests/support/SimulatedPupil.h"

namespace {

using simulated::Habit;
using simulated::SlipKind;

// The simulated histories are placed by counting back from this fixed moment, and each diagnosis
// is made at it, so nothing depends on the real clock. It falls in January, and the " янв)."
// expected in the fading habit's summary relies on that: a moment in another month would change
// the days written in the sentences.
constexpr int64_t kNowMs = 1'800'000'000'000;
// One day is 86,400,000 ms, which still fits an int, but a hundred of them are 8,640,000,000, so
// the constant has to be 64 bits wide for the offsets further down.
constexpr int64_t kDayMs = 24 * 3600 * 1000;

// Plays one pupil from a day before kNowMs and diagnoses the answers. The seed is fixed at 3, so a
// row gives the same tasks on every run. The relevant argument comes back in the expected words as
// the number of tasks the rule applied to: 6 for the ignored carry gives "6 из 6", 5 for the
// column sums gives "5 из 5". Changing one means changing the other.
diagnosis::Diagnosis DiagnosisOf(const simulated::PupilTraits& traits, int32_t score, int relevant) {
  simulated::SimulatedPupil child(traits, 3);
  return diagnosis::Diagnose(child.PlayRelevant(score, relevant, kNowMs - kDayMs), kNowMs);
}

// The pupil has no wrong habit and no unknown fact, so mistakes come only from wrong digits at the
// given rate. It calls Play rather than PlayRelevant, as there is no habit for a task to be
// relevant to. A rate of 0.0 gives a history without mistakes, which the tests for silence use.
diagnosis::Diagnosis SlipsOf(double rate, int32_t score, int tasks) {
  simulated::SimulatedPupil child({Habit::kRight, {}, {{SlipKind::kOtherDigit, rate}}}, 3);
  return diagnosis::Diagnose(child.Play(score, tasks, kNowMs - kDayMs), kNowMs);
}

// Counts how often part occurs in text. The search resumes one character after each hit, so
// overlapping hits count too: "aa" is found twice in "aaa". The parts looked for here cannot
// overlap themselves, so for them it is the plain number of occurrences.
int Count(const std::string& text, const std::string& part) {
  int count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

// One row of the findings table. The diagnosis is computed while the table is built, before any
// test body runs, so a crash in the simulation or in Diagnose shows up at registration and not
// inside the row's own test.
struct PageCase {
  // Also becomes the test's name after its spaces are replaced, so it may hold only ASCII letters,
  // digits and spaces, and must differ from the other rows.
  const char* what;
  diagnosis::Diagnosis diagnosis;
  // Matched with its quotes and closing bracket where the row gives them, so that "zero" cannot be
  // satisfied by "zero-as-one". Some rows go on into the words and the first example figure, which
  // also fixes the order of these parts.
  const char* element;   // the finding's element
  const char* sentence;  // the start of its words
  // The four leading spaces belong to the expectation: the key must stand indented in the text
  // report.
  const char* text_line;
};

// The parameterised tests run as Table/DiagnosisPageTest. The plain TESTs further down that use
// the same suite name do not go through this class and have no GetParam.
class DiagnosisPageTest : public testing::TestWithParam<PageCase> {};

// Renders one diagnosis twice, as HTML and as plain text, and looks for the row's parts in each.
// The checks are EXPECTs, so one run shows all the parts that are missing, along with the whole
// output.
TEST_P(DiagnosisPageTest, NamesTheFindingInWordsWithItsKeyAndInTheText) {
  const PageCase& row = GetParam();
  // FindingsHtml is given the diagnosis alone, without the pupil's other figures, so whatever is
  // found here has to come from the findings.
  const std::string html = report::FindingsHtml(row.diagnosis).Text();
  EXPECT_NE(html.find(row.element), std::string::npos) << row.what << "\n" << html;
  EXPECT_NE(html.find(row.sentence), std::string::npos) << row.what << "\n" << html;
  std::ostringstream text;
  report::WriteDiagnosisText(row.diagnosis, text);
  EXPECT_NE(text.str().find(row.text_line), std::string::npos) << row.what << "\n" << text.str();
}

// Every key's words, each with the child's own answer in a column where it has one.
INSTANTIATE_TEST_SUITE_P(
    Table, DiagnosisPageTest,
    testing::Values(
        PageCase{"carry ignored", DiagnosisOf({Habit::kCarryIgnored, {}, {}}, 0, 6),
                 "<li data-finding=\"carry-ignored\"><p class=\"finding-text\">Не прибавляет единицу "
                 "переноса к следующему разряду (57 + 67 → 114): так в 6 из 6 задач с переносом</p><div "
                 "class=\"examples\"><figure class=\"column-example\">",
                 "Дома на бумаге: примеры с переносом",
                 "    carry-ignored: does not add the carry, 6 of 6 tasks with a carry; e.g. "},
        PageCase{
            "column sums written", DiagnosisOf({Habit::kColumnSumsWritten, {}, {}}, 0, 5),
            "<li data-finding=\"column-sums-written\">",
            "Записывает под каждым разрядом всю его сумму и ничего не переносит (47 + 38 → 715): так "
            "в 5 из 5 задач с переносом</p>",
            "    column-sums-written: writes each column's whole total, carrying nothing, 5 of 5 "
            "tasks with a carry; e.g. "},
        PageCase{"tens written", DiagnosisOf({Habit::kTensWritten, {}, {}}, 0, 5),
                 "<li data-finding=\"tens-written\">", "Пишет под разрядом десяток его суммы",
                 "    tens-written: "},
        PageCase{"left to right", DiagnosisOf({Habit::kLeftToRight, {}, {}}, 0, 6),
                 "<li data-finding=\"left-to-right\">", "Складывает слева направо",
                 "    left-to-right: "},
        PageCase{"added to every column", DiagnosisOf({Habit::kAddedToEveryColumn, {}, {}}, 0, 4),
                 "<li data-finding=\"added-to-every-column\">",
                 "Прибавляет однозначное число к каждой цифре другого числа (52 + 3 → 85): так в 4 из 4 "
                 "задач с однозначным слагаемым</p>",
                 "    added-to-every-column: "},
        PageCase{"all digits added", DiagnosisOf({Habit::kAllDigitsAdded, {}, {}}, 0, 4),
                 "<li data-finding=\"all-digits-added\">", "Складывает все цифры обоих чисел вместе",
                 "    all-digits-added: "},
        PageCase{"misaligned", DiagnosisOf({Habit::kMisaligned, {}, {}}, 6, 4),
                 "<li data-finding=\"misaligned\">",
                 "Подписывает короткое число под левый край длинного", "    misaligned: "},
        PageCase{"zero", DiagnosisOf({Habit::kZero, {}, {}}, 12, 5), "<li data-finding=\"zero\">",
                 "Считает, что ноль в разряде даёт в ответе 0", "    zero: "},
        PageCase{"zero as one", DiagnosisOf({Habit::kZeroAsOne, {}, {}}, 12, 5),
                 "<li data-finding=\"zero-as-one\">",
                 "Считает, что прибавить ноль — это прибавить один (40 + 25 → 66): так в 5 из 5 задач с "
                 "нулём в разряде</p>",
                 "    zero-as-one: takes N + 0 as N + 1, 5 of 5 tasks with a 0 in a column"},
        PageCase{"carry invented", DiagnosisOf({Habit::kCarryInvented, {}, {}}, 0, 5),
                 "<li data-finding=\"carry-invented\">",
                 "Прибавляет единицу в разряде, куда переноса не было", "    carry-invented: "},
        PageCase{"final carry dropped", DiagnosisOf({Habit::kFinalCarryDropped, {}, {}}, 0, 5),
                 "<li data-finding=\"final-carry-dropped\">",
                 "Не пишет единицу переноса, когда она даёт", "    final-carry-dropped: "},
        PageCase{
            "shifted", DiagnosisOf({Habit::kShiftedLeft, {}, {}}, 0, 5), "<li data-finding=\"shifted\">",
            "Пишет верные цифры ответа со сдвигом на разряд (85 → 850 или 8): так в 5 из 5 задач, где "
            "это правило даёт ошибку</p>",
            "    shifted: writes the digits one column off, 5 of 5 tasks; e.g. "},
        PageCase{"reversed", DiagnosisOf({Habit::kReversed, {}, {}}, 0, 5),
                 "<li data-finding=\"reversed\">", "Пишет цифры ответа в обратном порядке (85 → 58)",
                 "    reversed: writes the answer's digits in reverse order, 5 of 5 tasks; e.g."},
        PageCase{"a fact", DiagnosisOf({Habit::kRight, {{{7, 8}, 14}}, {}}, 0, 5),
                 "<li data-fact=\"7+8\">7 + 8: пишет 14 (5 раз из 5)<div class=\"examples\"><figure "
                 "class=\"column-example\">",
                 "Примеры на сложение, которые пока не запомнились:",
                 "    fact 7+8: writes 14 (5 of 5 times)"},
        PageCase{"slips", SlipsOf(0.2, 0, 60), "<p class=\"finding-text\" data-finding=\"slips\">",
                 "Ошибки без системы (с первого раза неверно ", "    slips: "},
        PageCase{"too few answers", SlipsOf(0.34, 0, 3),
                 "<p class=\"finding-text\" data-finding=\"too-few-answers\">",
                 "Причину ошибок называть пока рано: с первого раза неверно ", "    too-few-answers: "}),
    [](const testing::TestParamInfo<PageCase>& info) {
      // GoogleTest accepts only ASCII letters, digits and underscores in a parameter's name, so
      // "carry ignored" is registered as "carry_ignored". Replacing just the spaces is enough
      // while no row's name holds other punctuation.
      std::string name = info.param.what;
      std::replace(name.begin(), name.end(), ' ', '_');
      return name;
    });

// The summary's sentence on the main trouble: a named cause with one of the child's own answers,
// slips called slips, too early said so, and without a finding the most frequent kind of mistake.
struct TroubleCase {
  const char* what;
  // Supplies the cause and its example; how many mistakes there were lately is given separately
  // and need not agree with it.
  diagnosis::Diagnosis diagnosis;
  // Goes into the figures as the only kind of mistake, a forgotten carry. That is why the rows
  // without a named cause expect "забытый перенос" with exactly this number: 6 gives "в 6
  // задачах", 2 gives "в 2 задачах".
  int64_t mistakes_lately;  // answers with a mistake in the last four weeks
  const char* starts;
  // False means the sentence must not end in such an example, so slips and early guesses are not
  // illustrated as if they had a cause.
  bool real_example;  // "A + B → W вместо S", W what the child wrote
};

class MainTroubleTest : public testing::TestWithParam<TroubleCase> {};

// Checks the sentence in two steps: first its fixed opening, then whether it ends in an example
// taken from the pupil's answers. The example's numbers depend on the simulated tasks, so they are
// checked for consistency and not against fixed values.
TEST_P(MainTroubleTest, NamesTheCauseWithTheChildsOwnAnswer) {
  const TroubleCase& row = GetParam();
  // Only the diagnosis and the mistakes are filled in; the other figures keep their defaults.
  report::PupilFigures figures;
  figures.diagnosis = row.diagnosis;
  figures.mistakes = {
      {history::MistakeKind::kCarryForgotten, std::nullopt, row.mistakes_lately, 0, std::nullopt}};
  // Kept in a named variable because the match results below point into this string and would
  // dangle if it were a temporary.
  const std::string sentence = report::MainTrouble(figures);
  EXPECT_TRUE(sentence.starts_with(row.starts)) << row.what << "\n" << sentence;
  std::smatch example;
  // The pattern wants four numbers, then the day in brackets and the final full stop. The stock
  // illustration "(57 + 67 → 114)" cannot match, since it has no "вместо", so only an answer set
  // against its right sum counts as the child's own. Groups 1 and 2 are the addends, 3 is what was
  // written, 4 the sum.
  const bool has_example = std::regex_search(
      sentence, example, std::regex("(\\d+) \\+ (\\d+) → (\\d+) вместо (\\d+) \\([^)]+\\)\\.$"));
  // An ASSERT, because a missing example leaves the groups empty and std::stoi throws on an empty
  // string. The return after it covers the rows that rightly have none.
  ASSERT_EQ(has_example, row.real_example) << row.what << "\n" << sentence;
  if (!has_example) return;
  // The number after "вместо" must be the true sum: an example with 58 + 67 has to end in 125.
  EXPECT_EQ(std::stoi(example[4]), std::stoi(example[1]) + std::stoi(example[2])) << sentence;
  // An answer equal to the sum would be a right one offered as proof of a mistake.
  EXPECT_NE(std::stoi(example[3]), std::stoi(example[4])) << sentence;
}

// The last row keeps a clear finding, the carry ignored in twelve tasks, but has 0 mistakes
// lately: the sentence on no mistakes must win over the named cause. The row without a finding is
// the reverse, a clean recent history with 2 mistakes counted, where the most frequent kind is
// told. In the row with slips added, the count is left out of the expected opening because random
// digits may change it.
INSTANTIATE_TEST_SUITE_P(
    Table, MainTroubleTest,
    testing::Values(
        TroubleCase{"carry ignored", DiagnosisOf({Habit::kCarryIgnored, {}, {}}, 0, 12), 12,
                    "Главная трудность — не прибавляет единицу переноса к следующему разряду (57 + 67 → "
                    "114): так в 12 из 12 задач с переносом; например, ",
                    true},
        TroubleCase{"carry ignored and slips",
                    DiagnosisOf({Habit::kCarryIgnored, {}, {{SlipKind::kOtherDigit, 0.1}}}, 12, 12), 12,
                    "Главная трудность — не прибавляет единицу переноса к следующему разряду", true},
        TroubleCase{"zero as one", DiagnosisOf({Habit::kZeroAsOne, {}, {}}, 12, 12), 12,
                    "Главная трудность — считает, что прибавить ноль — это прибавить один", true},
        TroubleCase{"a fact", DiagnosisOf({Habit::kRight, {{{7, 8}, 14}}, {}}, 0, 8), 8,
                    "Главная трудность — пока не выучено сложение 7 + 8: пишет 14 (", true},
        TroubleCase{"slips", SlipsOf(0.2, 12, 60), 6,
                    "Ошибки без системы — это описки, а не пробел в понимании; чаще других — забытый "
                    "перенос (в 6 задачах за четыре недели).",
                    false},
        TroubleCase{"too few answers", SlipsOf(0.34, 0, 3), 1,
                    "Причину ошибок называть пока рано: ", false},
        // Mistakes of the last four weeks that the recent work's first answers do not show.
        TroubleCase{"no finding", SlipsOf(0.0, 0, 20), 2,
                    "Чаще всего трудно: забытый перенос — в 2 задачах за четыре недели.", false},
        TroubleCase{"no mistakes lately", DiagnosisOf({Habit::kCarryIgnored, {}, {}}, 0, 12), 0,
                    "За последние четыре недели ошибок нет.", false}),
    [](const testing::TestParamInfo<TroubleCase>& info) {
      std::string name = info.param.what;
      std::replace(name.begin(), name.end(), ' ', '_');
      return name;
    });

// Two facts not yet learnt, 7 + 8 written as 14 and 3 + 4 written as 8, must share one finding on
// the page.
TEST(DiagnosisPageTest, ShowsTheFactsUnderOneFindingWithAdvice) {
  const std::string html =
      report::FindingsHtml(DiagnosisOf({Habit::kRight, {{{7, 8}, 14}, {{3, 4}, 8}}, {}}, 0, 8)).Text();
  // One element for the facts together, while the next count wants one list item for each of the
  // two. The attribute names differ, so neither count picks up the other's elements.
  EXPECT_EQ(Count(html, "data-finding=\"fact\""), 1);
  EXPECT_EQ(Count(html, "data-fact=\""), 2);
  EXPECT_NE(html.find("<li data-fact=\"3+4\">3 + 4: пишет 8 ("), std::string::npos) << html;
  // The advice belongs to the finding and not to the single fact, so it must not be repeated for
  // the second one.
  EXPECT_EQ(Count(html, "class=\"advice\""), 1);
}

// Twenty tasks at a slip rate of 0.0 hold no wrong answer. Both outputs must then be completely
// empty, without a heading or an empty list left standing.
TEST(DiagnosisPageTest, SaysNothingWithoutMistakes) {
  EXPECT_EQ(report::FindingsHtml(SlipsOf(0.0, 0, 20)).Text(), "");
  std::ostringstream text;
  report::WriteDiagnosisText(SlipsOf(0.0, 0, 20), text);
  EXPECT_EQ(text.str(), "");
}

// Joins two pupils into one history: twenty relevant tasks with the carry ignored a hundred days
// back, then seventy right answers from five days back. The old habit must move from the current
// findings to those that have gone.
TEST(DiagnosisPageTest, SaysWhenAFindingOfEarlierWeeksHasGone) {
  simulated::SimulatedPupil before({Habit::kCarryIgnored, {}, {}}, 5);
  simulated::SimulatedPupil now({Habit::kRight, {}, {}}, 6);
  std::vector<history::TaskRecord> tasks = before.PlayRelevant(0, 20, kNowMs - 100 * kDayMs);
  const auto recent = now.Play(0, 70, kNowMs - 5 * kDayMs);
  // The recent tasks are appended after the old ones, which keeps the joined history in order of
  // time.
  tasks.insert(tasks.end(), recent.begin(), recent.end());
  const std::string html = report::FindingsHtml(diagnosis::Diagnose(tasks, kNowMs)).Text();
  // The closing quote of the attribute's value and the "=" right after data-finding matter:
  // data-finding-gone="carry-ignored" does not contain this string, so the check is for the
  // current finding only.
  EXPECT_EQ(html.find("data-finding=\"carry-ignored\""), std::string::npos) << html;
  // The expected text stops before the day of the last mistake and the next check takes up after
  // it, so the test does not fix how the day is written.
  EXPECT_NE(html.find("<li data-finding-gone=\"carry-ignored\">Раньше случалось не прибавлять единицу "
                      "переноса (последний раз — "),
            std::string::npos)
      << html;
  EXPECT_NE(html.find("). Теперь прошло — молодец: ни разу в последних "), std::string::npos) << html;
}

// Counts in the sentences are grouped as the rest of the page writes them; the sums and what the
// child wrote stay as digits.
TEST(DiagnosisWordsTest, CountsOfThousandsAreGroupedAndTheChildsNumbersAreNot) {
  // The findings are filled in by hand, because simulating thousands of tasks only to reach a
  // grouped number would be slow. The counts need not come from a possible history.
  diagnosis::ProcedureFinding finding;
  // The procedure is looked up by key since the sentence takes its words from it, here the kind of
  // task, "с переносом".
  finding.procedure = diagnosis_test::FindProcedure("column-sums-written");
  finding.applicable = 2200;
  finding.explained = 631;
  diagnosis::Diagnosis many;
  many.recent_tasks = 12000;
  many.wrong_first_checks = 1500;
  const diagnosis::TooEarly early{1000, 80, {}};
  diagnosis::FactFinding fact;
  fact.pair = {7, 8};
  fact.result = 14;
  fact.met = 1024;
  fact.wrong = 1000;
  // 3001 is chosen for the grammar as well as for the grouping: a number ending in 1, though not
  // in 11, takes the singular in Russian, hence "в последней 3 001 задаче".
  const diagnosis::GoneFinding gone{finding.procedure, {}, 3001, 0, kNowMs};
  // The first pair is 631 of 2200 tasks inside the kind, the second 1500 of 1500 in the remaining
  // tasks; the sentence must keep the pairs apart and in that order.
  const diagnosis::Split split{2200, 631, 1500, 1500};
  // 1513 is an answer the child might write, not a count, so it must appear without a space
  // although it has four digits.
  const diagnosis::TellingAnswer telling{1513, false, {finding.procedure}, {}};
  const std::pair<std::string, const char*> kRows[] = {
      {report::FindingSentence(finding), "так в 631 из 2\u202F200 задач с переносом"},
      {report::SlipsSentence(many), "неверно 1\u202F500 из 12\u202F000 задач"},
      {report::TooFewSentence(many, early), "за 1\u202F000 задач."},
      {report::FactSentence(fact), "7 + 8: пишет 14 (1\u202F000 раз из 1\u202F024)"},
      {report::GoneSentence(gone), "ни разу в последней 3\u202F001 задаче"},
      {report::ProcedureSplitSentence(split),
       "ошибку — 631 из 2\u202F200, в остальных задачах — 1\u202F500 из 1\u202F500"},
      {report::TellingAnswerLine(telling), "если получится 1513 — "},
      {report::WhereLine({diagnosis::TaskKind::kCarry, split, 0.01, {}}),
       "631 of 2200 tasks with a carry"}};
  for (const auto& [sentence, part] : kRows)
    EXPECT_NE(sentence.find(part), std::string::npos) << sentence;
}

struct ExampleCase {
  int first;
  int second;
  // One character for each answer box from left to right, with "_" for a box left empty; the last
  // character is the units.
  const char* boxes;
  // A part of the HTML, as long as the row needs: the first row fixes the whole line with its
  // empty sign cell, the others only the cells in question.
  const char* written_row;
};

class ColumnExampleTest : public testing::TestWithParam<ExampleCase> {};

// Each box is judged against the digit of the true sum in the same column. For 40 + 45 = 85 the
// boxes "__850" put 8 where the sum has nothing, 5 under the 8 and 0 under the 5, so all three are
// marked. For 47 + 38 = 85 the boxes "___8_" have a right 8 and an empty units box, which is
// marked though nothing was written in it.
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

}  // namespace

namespace {

// Ten days of ten tasks, the last yesterday.
diagnosis::Diagnosis TenDaysOf(simulated::HabitMix mix, simulated::UnknownFacts facts = {},
                               simulated::Learning learning = {}) {
  // The base habit is kRight, so wrong procedures come only from the mix. Slips of every kind at
  // 0.05 are added on purpose: the causes have to be found among some noise. The fixed seed keeps
  // the expected counts stable.
  simulated::SimulatedPupil child(
      {Habit::kRight, std::move(facts), simulated::EveryKindOfSlip(0.05), std::move(mix), learning}, 1);
  // The first day is ten days before kNowMs and there are ten of them, so the last is one day
  // before it.
  return diagnosis::Diagnose(child.PlayOnDays(2, 10, 10, kNowMs - 10 * kDayMs), kNowMs);
}

struct ChangingPageCase {
  const char* what;
  diagnosis::Diagnosis diagnosis;
  // Every part must be found, in whatever order. Shares and days that depend on the simulation are
  // cut out of the strings, as in "; но всё реже: до " and ", с тех пор — ".
  std::vector<std::string> page_has;  // in the findings
  // Looked for anywhere in the sentence on the main trouble, not only at its start, since a second
  // cause follows the first.
  std::vector<std::string> summary_has;
};

class ChangingChildPageTest : public testing::TestWithParam<ChangingPageCase> {};

// Every cause named keeps its own data-finding; a habit gone is marked and praised with the day it
// was last seen; a fading one says both shares; every example says its day.
TEST_P(ChangingChildPageTest, SaysEachCauseWithItsShareAndItsDays) {
  // The same diagnosis goes through both outputs, the findings and the summary, so a cause cannot
  // be current in one and gone in the other without a row noticing.
  const ChangingPageCase& row = GetParam();
  const std::string html = report::FindingsHtml(row.diagnosis).Text();
  for (const std::string& part : row.page_has)
    EXPECT_NE(html.find(part), std::string::npos) << row.what << ": " << part << "\n" << html;
  report::PupilFigures figures;
  figures.diagnosis = row.diagnosis;
  // The count only has to be above zero: with none, MainTrouble says there were no mistakes and
  // the causes never reach the sentence.
  figures.mistakes = {{history::MistakeKind::kCarryForgotten, std::nullopt, 5, 0, std::nullopt}};
  const std::string summary = report::MainTrouble(figures);
  for (const std::string& part : row.summary_has)
    EXPECT_NE(summary.find(part), std::string::npos) << row.what << ": " << part << "\n" << summary;
}

// The learner and the fading habit differ in one number, 0.0 against 0.3: in the first the habit
// is expected to be gone and praised, in the second still present but rarer. In the last row 60 in
// place of 70 is ten short, the ten that should have been carried.
INSTANTIATE_TEST_SUITE_P(
    Table, ChangingChildPageTest,
    testing::Values(
        ChangingPageCase{
            "two habits by day",
            TenDaysOf({{{Habit::kCarryIgnored, 1.0}, {Habit::kColumnSumsWritten, 1.0}},
                       simulated::Turns::kByDay}),
            {"<li data-finding=\"carry-ignored\">", "<li data-finding=\"column-sums-written\">",
             "<p class=\"finding-days\">Так было в эти дни: ", " из 40 задач с переносом</p>"},
            {"Главная трудность — ", " И ещё: "}},
        ChangingPageCase{
            "a habit with 7 + 8 -> 14",
            TenDaysOf({{{Habit::kCarryIgnored, 1.0}}}, {{{7, 8}, 14}}),
            {"<li data-finding=\"carry-ignored\">", "data-finding=\"fact\"", "<li data-fact=\"7+8\">"},
            {"И пока не выучено сложение 7 + 8: пишет 14"}},
        ChangingPageCase{
            "a learner",
            TenDaysOf({{{Habit::kCarryIgnored, 1.0}}}, {}, {60, 0.0}),
            {"<li data-finding-gone=\"carry-ignored\">Раньше случалось не прибавлять единицу "
             "переноса (последний раз — ",
             "Теперь прошло — молодец: ни разу в последних "},
            {"Прошло: больше не случается не прибавлять единицу переноса — молодец! "}},
        ChangingPageCase{"a habit fading",
                         TenDaysOf({{{Habit::kCarryIgnored, 1.0}}}, {}, {60, 0.3}),
                         {"; но всё реже: до ", ", с тех пор — "},
                         {" янв)."}},
        ChangingPageCase{"0 under every overflowing column",
                         TenDaysOf({{{Habit::kZeroWhereOverflowing, 1.0}}}),
                         {"<li data-finding=\"where-carry\">", "<div class=\"examples\"><figure"},
                         {"Главная трудность — задачи с переносом", " → 60 вместо 70 ("}}),
    [](const testing::TestParamInfo<ChangingPageCase>& info) {
      std::string name = info.param.what;
      // These names hold more than spaces, so everything but letters and digits is replaced: "7 +
      // 8 -> 14" becomes "7___8____14". The cast is needed because std::isalnum is undefined for
      // negative char values.
      std::replace_if(
          name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); },
          '_');
      return name;
    });

// A named cause's own answers are its, not a column's «лишний перенос» or «другая цифра»: column
// totals written for 86 + 77 are 1513.
TEST(MistakeKindsTest, ACausesAnswersAreListedAsTheCauses) {
  simulated::SimulatedPupil child({Habit::kColumnSumsWritten, {}, {}}, 2);
  // Twelve answers in which the habit can show give the diagnosis enough evidence to name it.
  std::vector<history::TaskRecord> tasks = child.PlayRelevant(2, 12, kNowMs - kDayMs);
  // Added by hand half a day after the others start, so that the newest answer, the one expected
  // as the example, has known numbers: 6 + 7 = 13 and 8 + 7 = 15, written side by side as 1513.
  tasks.push_back(child.Answer(86, 77, 2, kNowMs - kDayMs / 2));
  const diagnosis::Diagnosis diagnosis = diagnosis::Diagnose(tasks, kNowMs);
  // If the cause were not named, the checks below would fail for a reason that has nothing to do
  // with the grouping of mistakes.
  ASSERT_EQ(diagnosis_test::MainKey(diagnosis), "column-sums-written");
  const auto mistakes = report::MakeMistakes(tasks, history::LocalDay(kNowMs), diagnosis);
  // All the answers must fall under one heading. ASSERT also protects the calls to front(), which
  // is undefined on an empty vector.
  ASSERT_EQ(mistakes.size(), 1u);
  EXPECT_EQ(report::MistakeTitle(mistakes.front()),
            "Записывает под каждым разрядом всю его сумму и ничего не переносит");
  // The twelve played answers and the one added by hand.
  EXPECT_EQ(mistakes.front().recent, 13);
  EXPECT_EQ(report::ExampleText(*mistakes.front().example), "86 + 77: написано 1513");
  // Without the cause the same answers are told column by column.
  for (const report::MistakeFigure& kind : report::MakeMistakes(tasks, history::LocalDay(kNowMs)))
    EXPECT_FALSE(kind.cause);
}

}  // namespace

namespace {

// Two habits mixed on every day are not told by their days.
TEST(ChangingChildPageTest, DaysAreToldOnlyForHabitsThatTakeTurnsByDay) {
  // Both habits have the weight 0.5 and no Turns is given, whereas the table's row with days uses
  // Turns::kByDay.
  const std::string html =
      report::FindingsHtml(TenDaysOf({{{Habit::kCarryIgnored, 0.5}, {Habit::kColumnSumsWritten, 0.5}}}))
          .Text();
  // Shows that the habit was found at all; otherwise the missing days below would prove nothing.
  EXPECT_NE(html.find("<li data-finding=\"column-sums-written\">"), std::string::npos) << html;
  EXPECT_EQ(html.find("finding-days"), std::string::npos) << html;
}

}  // namespace
