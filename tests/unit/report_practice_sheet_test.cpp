// The practice sheet: which tasks it chooses (each practises its finding or the mistake counted most,
// none twice, another set for another pupil or day) and how it is written (the example's carry marks,
// the tasks' keys, the answers behind the cut line).
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "diagnosis/Catalogue.h"
#include "diagnosis/PracticeChoice.h"
#include "diagnosis/TaskKinds.h"
#include "history/LocalCalendar.h"
#include "report/figures/PupilFigures.h"
#include "report/sheet/PracticeDraw.h"
#include "report/sheet/PracticeExampleWords.h"
#include "report/sheet/PracticeKinds.h"
#include "report/sheet/PracticeSheet.h"
#include "report/sheet/PracticeSheetHtml.h"
#include "tests/support/CatalogueRow.h"

namespace {

using diagnosis::Diagnosis;
using history::MistakeKind;
using report::PracticeSheet;
using report::PracticeTask;

// Stands for today wherever a dated history is built. It goes through LocalMidnightMs, so kToday +
// 1 is the next local day and no test depends on the clock of the machine it runs on.
constexpr int64_t kToday = 20'000;

// A diagnosis that names the procedure of `key` (none when empty) and the sum `fact` not yet known.
Diagnosis Named(std::string_view key, std::optional<std::pair<int, int>> fact = {}) {
  Diagnosis diagnosis;
  diagnosis::CausesNamed causes;
  if (!key.empty()) {
    diagnosis::ProcedureFinding finding;
    finding.procedure = diagnosis_test::FindProcedure(key);
    causes.procedures.push_back(finding);
  }
  if (fact) {
    diagnosis::FactFinding finding;
    finding.pair = {fact->first, fact->second};
    causes.facts.push_back(finding);
  }
  if (!key.empty() || fact) diagnosis.verdict = causes;
  return diagnosis;
}

// The example goes in last, so a full sheet gives 13 entries, and a check for repeats over them
// also catches an example that turns up again as a task.
std::vector<PracticeTask> AllOf(const PracticeSheet& sheet) {
  std::vector<PracticeTask> all = sheet.tasks;
  all.push_back(sheet.example);
  return all;
}

// The ladder's rules, written out here as a reader of the lesson would check a task against them.
bool DrawableAt(int32_t score, const PracticeTask& task) {
  // One addend at a time. Below score 10 a units 0 is refused, so 120 fails at score 7 and passes
  // at 10. The loop takes digits off from the right and refuses a 9 in any column, so 190 fails at
  // each score.
  const auto addend_fits = [score](int32_t addend, int32_t hundreds_above) {
    if (score < 10 && addend % 10 == 0) return false;
    if (score <= hundreds_above && addend >= 100) return false;
    for (int32_t rest = addend; rest > 0; rest /= 10) {
      if (rest % 10 == 9) return false;
    }
    return addend < 1000;
  };
  // The two addends get their hundreds at different scores: the first from 6 on, the second from
  // 11 on. At score 7, 152 + 38 passes and 38 + 152 does not.
  return addend_fits(task.first, 5) && addend_fits(task.second, 10);
}

// Counts the tasks of the first sheet that occur anywhere in the second, with the examples
// included on both sides. A full sheet without repeats, compared with itself, gives 13.
int SharedTasks(const PracticeSheet& a, const PracticeSheet& b) {
  int shared = 0;
  for (const PracticeTask& task : AllOf(a)) {
    const std::vector<PracticeTask> other = AllOf(b);
    shared += std::count(other.begin(), other.end(), task) > 0 ? 1 : 0;
  }
  return shared;
}

struct FindingCase {
  const char* what;
  Diagnosis diagnosis;
  int32_t score;
  // When false, the tasks must still practise the finding but may break the rules of DrawableAt
  // for this score.
  bool rung_holds_them;  // the pupil's own rung has such tasks
};

class PracticeForFindingTest : public testing::TestWithParam<FindingCase> {};

TEST_P(PracticeForFindingTest, EveryTaskPractisesItsFindingOnceAtThePupilsRung) {
  const FindingCase& row = GetParam();
  // One predicate for each thing to practise. The list must not be empty, because the loop below
  // takes an index modulo its size.
  const auto tests = diagnosis::PracticeForFindings(row.diagnosis);
  for (uint32_t seed = 0; seed < 20; ++seed) {
    const PracticeSheet sheet =
        report::ChoosePracticeSheet(row.diagnosis, std::nullopt, row.score, seed);
    // An assertion that stops the test, because the loop below runs over the tasks it finds and
    // would pass without a check on an empty sheet.
    ASSERT_EQ(sheet.tasks.size(), 12u);
    for (size_t index = 0; index < sheet.tasks.size(); ++index) {
      const auto [first, second] = sheet.tasks[index];
      // The findings take turns by position. With two predicates, tasks 0, 2, 4 and so on must
      // satisfy the first, and tasks 1, 3, 5 and so on the second, which makes six each.
      EXPECT_TRUE(tests[index % tests.size()](first, second))
          << row.what << ": " << first << " + " << second;
      if (row.rung_holds_them) {
        EXPECT_TRUE(DrawableAt(row.score, sheet.tasks[index])) << first << " + " << second;
      }
    }
    // The example needs a carry whatever the finding is, even for carry-invented.
    EXPECT_GT(diagnosis::CarryCount(sheet.example.first, sheet.example.second), 0) << row.what;
    const auto all = AllOf(sheet);
    for (const PracticeTask& task : all) {
      // The count includes the task itself, so 1 means that no other entry equals it.
      EXPECT_EQ(std::count(all.begin(), all.end(), task), 1)
          << row.what << ", seed " << seed << ": " << task.first << " + " << task.second << " twice";
    }
  }
}

// The scores fall on different sides of the limits in DrawableAt. At 0 both addends stay below
// 100; at 6 and 7 the first may have hundreds; at 10 a units 0 is allowed as well; at 12 the
// second may have hundreds too.
INSTANTIATE_TEST_SUITE_P(
    Table, PracticeForFindingTest,
    testing::Values(FindingCase{"carry ignored, rung 1", Named("carry-ignored"), 0, true},
                    FindingCase{"final carry dropped, rung 2", Named("final-carry-dropped"), 7, true},
                    FindingCase{"zero, rung 4", Named("zero"), 12, true},
                    FindingCase{"tens written, rung 3", Named("tens-written"), 10, true},
                    FindingCase{"misaligned, rung 1", Named("misaligned"), 0, true},
                    FindingCase{"a fact, rung 4", Named("", std::pair{6, 7}), 12, true},
                    FindingCase{"a procedure and a fact in turn",
                                Named("carry-invented", std::pair{5, 8}), 6, true},
                    // The first rung draws no units 0, and a tens 0 leaves a one-digit addend: a 0
                    // stands in a column only on a higher rung.
                    FindingCase{"zero, rung 1", Named("zero"), 0, false}));

// The ladder never draws a 9, so no task holds this fact; the sheet is filled all the same, and with
// no task twice.
TEST(PracticeForFindingTest, FillsTheSheetWithNewTasksWhenNoTaskPractisesTheFinding) {
  // This plain TEST shares its name with the fixture above without a clash, because the
  // parameterized tests are registered under the prefix Table/.
  for (uint32_t seed = 0; seed < 5; ++seed) {
    const auto all =
        AllOf(report::ChoosePracticeSheet(Named("", std::pair{9, 9}), std::nullopt, 0, seed));
    ASSERT_EQ(all.size(), 13u);
    for (const PracticeTask& task : all) {
      // The example is held to the rung's rules here too, unlike in the table test above, which
      // checks the twelve tasks alone.
      EXPECT_TRUE(DrawableAt(0, task)) << task.first << " + " << task.second;
      EXPECT_EQ(std::count(all.begin(), all.end(), task), 1)
          << task.first << " + " << task.second << " twice";
    }
  }
}

struct MistakeCase {
  const char* what;
  // Empty means that no mistake was counted, so the choice has neither a finding nor a mistake to
  // go by.
  std::optional<MistakeKind> most_counted;
  bool (*holds)(int32_t first, int32_t second);
  // A lower bound, so 12 demands the property of the whole sheet, while 4 leaves up to eight tasks
  // without it.
  int at_least;  // of the twelve tasks
};

class PracticeForMistakeTest : public testing::TestWithParam<MistakeCase> {};

TEST_P(PracticeForMistakeTest, PractisesTheMistakeCountedMost) {
  const MistakeCase& row = GetParam();
  for (const int32_t score : {0, 12}) {
    // The diagnosis is left empty so that the counted mistake alone steers the choice. Score 0
    // keeps both addends below 100, and score 12 lets both have hundreds.
    const PracticeSheet sheet = report::ChoosePracticeSheet(Diagnosis{}, row.most_counted, score, 3);
    int holding = 0;
    for (const PracticeTask& task : sheet.tasks) {
      EXPECT_TRUE(DrawableAt(score, task)) << task.first << " + " << task.second;
      holding += row.holds(task.first, task.second) ? 1 : 0;
    }
    EXPECT_GE(holding, row.at_least) << row.what << " at score " << score;
  }
}

bool WithCarry(int32_t a, int32_t b) { return diagnosis::CarryCount(a, b) > 0; }
bool WithoutCarry(int32_t a, int32_t b) { return diagnosis::CarryCount(a, b) == 0; }
bool WithTwoCarries(int32_t a, int32_t b) { return diagnosis::CarryCount(a, b) > 1; }
// Compares lengths in decimal digits. 58 + 67 = 125 has three digits against two and counts; 47 +
// 38 = 85 carries as well but stays at two digits and does not.
bool LongerSum(int32_t a, int32_t b) {
  return std::to_string(a + b).size() > std::max(std::to_string(a).size(), std::to_string(b).size());
}

// The two rows for kCarryWhereNone work as a pair: a task either has a carry or has none, so at
// least six of each among twelve means exactly six of each. A change to one bound must keep the
// two adding up to 12.
INSTANTIATE_TEST_SUITE_P(
    Table, PracticeForMistakeTest,
    testing::Values(
        MistakeCase{"a forgotten carry: all with one", MistakeKind::kCarryForgotten, WithCarry, 12},
        MistakeCase{"a box left empty: all with a longer sum", MistakeKind::kLeftEmpty, LongerSum, 12},
        MistakeCase{"a carry where none: half without", MistakeKind::kCarryWhereNone, WithoutCarry, 6},
        MistakeCase{"a carry where none: half with", MistakeKind::kCarryWhereNone, WithCarry, 6},
        MistakeCase{"wrong digits: a mix, none without a carry left out", MistakeKind::kWrongDigit,
                    WithoutCarry, 4},
        MistakeCase{"no mistakes: a mix, two carries among them", std::nullopt, WithTwoCarries, 4}));

// Once the kind asked for is used up, the draw says so, and the task in its place is still new.
TEST(PracticeDrawTest, NeverRepeatsATaskWhileTheRungHasNewOnes) {
  // All three obey the rules for score 0: no 9, no units 0, nothing from 100 up. A task outside
  // those rules could not be expected from a draw on the lowest rung.
  const std::vector<PracticeTask> only = {{12, 34}, {56, 21}, {11, 11}};
  const report::TaskTest test = [&only](int32_t first, int32_t second) {
    return std::count(only.begin(), only.end(), PracticeTask{first, second}) > 0;
  };
  // One object serves all forty rounds, since it has to remember what it has already handed out.
  report::PracticeDraw draw(0, 1);
  std::vector<PracticeTask> drawn;
  for (int index = 0; index < 40; ++index) {
    const auto task = draw.Fitting(test);
    // Rounds 0 to 2 use up the three fitting tasks. From round 3 on Fitting must return nothing,
    // and Any fills the place, which makes 37 tasks from Any.
    EXPECT_EQ(task.has_value(), index < 3);
    drawn.push_back(task ? *task : draw.Any());
  }
  for (const PracticeTask& task : only) EXPECT_EQ(std::count(drawn.begin(), drawn.begin() + 3, task), 1);
  // Runs over all forty, so it also shows that Any does not hand out again one of the three that
  // Fitting gave.
  for (const PracticeTask& task : drawn) EXPECT_EQ(std::count(drawn.begin(), drawn.end(), task), 1);
}

// Builds a history of one task, 47 + 38, shown at nine in the morning with the report made at
// noon. Pupil and day are the only differences between calls without a mistake, so a different
// sheet must come from one of those two.
report::PupilFigures FiguresOf(const std::string& pupil, int64_t today,
                               std::optional<MistakeKind> recent_mistake = std::nullopt) {
  history::TaskRecord task;
  task.pupil = pupil;
  // The hours are multiplied as int before being added: 9 * 3600 * 1000 is 32,400,000, which fits.
  // An offset of 25 days written this way would pass the limit of a 32-bit int.
  task.shown_at = history::LocalMidnightMs(today) + 9 * 3600 * 1000;
  task.addend1 = 47;
  task.addend2 = 38;
  task.score = 0;
  if (recent_mistake) {
    // 75 is what 47 + 38 gives with the carry left out: 7 + 8 = 15 leaves 5 in the units, and 4 +
    // 3 without the 1 gives 7. The text stays the same whichever kind the caller passes.
    history::CheckRecord check{task.shown_at + 5000, "___75", false, {}};
    check.kinds[1] = *recent_mistake;
    task.checks.push_back(check);
  }
  report::PupilHistory history;
  history.pupil = pupil;
  history.now_ms = history::LocalMidnightMs(today) + 12 * 3600 * 1000;
  // The same task goes into both lists, so the recent tasks and the last tasks agree.
  history.recent_tasks = {task};
  history.last_tasks = {task};
  return report::MakeFigures(history);
}

TEST(PracticeSeedTest, EachPupilGetsANewSetEachDayAndTheSameOnTheSameDay) {
  const PracticeSheet girl = FiguresOf("AS", kToday).practice;
  // 13 is the twelve tasks and the example, so a report made again on the same day has the
  // identical sheet.
  EXPECT_EQ(SharedTasks(girl, FiguresOf("AS", kToday).practice), 13);
  // Up to three tasks in common are allowed, because two separate draws from the same rung can
  // meet by chance.
  EXPECT_LE(SharedTasks(girl, FiguresOf("ES", kToday).practice), 3) << "the boy on the same day";
  EXPECT_LE(SharedTasks(girl, FiguresOf("AS", kToday + 1).practice), 3) << "the girl the next day";
  EXPECT_LE(SharedTasks(FiguresOf("ES", kToday).practice, FiguresOf("ES", kToday + 1).practice), 3);
}

TEST(PracticeSeedTest, ThePageSheetPractisesTheRecentWeeksMistake) {
  // The loop may run over a member of the returned temporary: plain member access lets the range's
  // reference keep the whole object alive. Put a call that returns a reference into this chain
  // and, before C++23, the tasks would be gone before the first round.
  for (const PracticeTask& task : FiguresOf("AS", kToday, MistakeKind::kCarryForgotten).practice.tasks) {
    EXPECT_GT(diagnosis::CarryCount(task.first, task.second), 0) << task.first << " + " << task.second;
  }
}

struct ExampleCase {
  PracticeTask task;
  // Compared character for character, from the opening tag to the closing one, so a change in the
  // markup of this row has to be made here too.
  const char* carries_row;
  std::vector<std::string> steps;
};

class PracticeExampleTest : public testing::TestWithParam<ExampleCase> {};

// The red mark stands under the sum box of the column the carry goes to, as in the window.
TEST_P(PracticeExampleTest, MarksEachCarryUnderTheColumnItGoesTo) {
  const ExampleCase& row = GetParam();
  // The second task, 12 + 13, has no carry and is there only to give the sheet a task list.
  const std::string html = report::PracticeSheetHtml({row.task, {{12, 13}}}, "p").Text();
  const size_t example = html.find("<div class=\"practice-example\"");
  // The search starts at the example so that a carries row standing earlier on the page is not
  // taken for it. If the example is missing, its position is npos, this search gives npos as well,
  // and the assertion below stops the test.
  const size_t carries = html.find("<tr class=\"carries\">", example);
  ASSERT_NE(carries, std::string::npos) << html;
  // The 5 is the length of the closing row tag, which belongs to the compared text.
  EXPECT_EQ(html.substr(carries, html.find("</tr>", carries) + 5 - carries), row.carries_row);
  EXPECT_EQ(report::ExampleSteps(row.task), row.steps);
}

// After the sign cell comes one cell for each digit of the longer addend and one more on the left.
// 47 + 38 has three, and the middle one is the tens; 152 + 38 has four, with its mark in the
// third. The rightmost cell stays empty, since no carry goes to the units.
INSTANTIATE_TEST_SUITE_P(
    Table, PracticeExampleTest,
    testing::Values(
        ExampleCase{
            {47, 38},
            "<tr class=\"carries\"><td class=\"sign\"></td><td></td>"
            "<td><span class=\"carry-mark\"></span></td><td></td></tr>",
            {"Единицы: 7 + 8 = 15, пишем 5, а 1 переносим в десятки — красная чёрточка под десятками.",
             "Десятки: 4 + 3 + 1 = 8, пишем 8."}},
        // Two carries, the second making a new leftmost digit.
        ExampleCase{
            {58, 67},
            "<tr class=\"carries\"><td class=\"sign\"></td><td><span class=\"carry-mark\"></span></td>"
            "<td><span class=\"carry-mark\"></span></td><td></td></tr>",
            {"Единицы: 8 + 7 = 15, пишем 5, а 1 переносим в десятки — красная чёрточка под десятками.",
             "Десятки: 5 + 6 + 1 = 12, пишем 2, а 1 переносим в сотни — красная чёрточка под сотнями.",
             "Сотни: только перенесённая 1, пишем 1."}},
        // The shorter addend does not reach the hundreds.
        ExampleCase{
            {152, 38},
            "<tr class=\"carries\"><td class=\"sign\"></td><td></td><td></td>"
            "<td><span class=\"carry-mark\"></span></td><td></td></tr>",
            {"Единицы: 2 + 8 = 10, пишем 0, а 1 переносим в десятки — красная чёрточка под десятками.",
             "Десятки: 5 + 3 + 1 = 9, пишем 9.", "Сотни: 1, пишем 1."}}));

TEST(PracticeSheetHtmlTest, KeysEachTaskAndPutsTheAnswersInOrderBehindTheCutLine) {
  PracticeSheet sheet{{47, 38}, {}};
  // The first addends run from 100 to 177 and the second from 20 to 31, so each sum is 120 + 8 *
  // index, up to 208. No two answers are alike, and each task has the same number of boxes.
  for (int32_t index = 0; index < 12; ++index) sheet.tasks.push_back({100 + 7 * index, 20 + index});
  const std::string html = report::PracticeSheetHtml(sheet, "pupil-1-practice").Text();
  const size_t cut = html.find("✂ отрезать");
  ASSERT_NE(cut, std::string::npos);
  EXPECT_LT(html.find("Имя <span class=\"write-here\">"), html.find("<div class=\"practice-example\""));
  EXPECT_NE(html.find("Дата <span class=\"write-here\">"), std::string::npos);
  size_t task_at = 0;
  // Starting at the cut line means that an answer printed above it is not found.
  size_t answer_at = cut;
  for (size_t index = 0; index < sheet.tasks.size(); ++index) {
    const auto [first, second] = sheet.tasks[index];
    const std::string number = std::to_string(index + 1);
    // Each search goes on from the previous match, so tasks out of order fail as well as missing
    // ones.
    task_at = html.find("<li data-practice=\"" + std::to_string(first) + "+" + std::to_string(second) +
                            "\"><span class=\"task-number\">" + number + ".</span>",
                        task_at);
    // Also catches a task that is not found, because npos is the largest size_t and so not less
    // than the cut.
    ASSERT_LT(task_at, cut) << "task " << number << " before the cut line";
    answer_at = html.find("<li>" + number + ") " + std::to_string(first + second) + "</li>", answer_at);
    ASSERT_NE(answer_at, std::string::npos) << "answer " << number;
  }
  EXPECT_EQ(html.find("data-practice=\"47+38\""), std::string::npos) << "the example is no task";
  size_t empty_boxes = 0;
  // Starts at the task list to leave out the boxes of the example. A search that finds nothing
  // gives npos, which is past the cut and ends the loop.
  for (size_t at = html.find("<td class=\"box\"></td>", html.find("class=\"practice-tasks\"")); at < cut;
       at = html.find("<td class=\"box\"></td>", at + 1))
    ++empty_boxes;
  // Each first addend has three digits, so a task has 3 + 1 = 4 boxes, and twelve tasks have 48.
  EXPECT_EQ(empty_boxes, 12u * 4) << "a box more than a three-digit addend has digits";
}

}  // namespace
