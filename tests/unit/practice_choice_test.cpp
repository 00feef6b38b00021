// Tasks chosen from the child's answers: a child who writes each column's whole total, with the switch
// on, is given the telling tasks first, each once, and once named meets tasks its habit gets wrong;
// with the switch off, or no history to read, every task is the ladder's draw. And the rule's own
// steps: the telling tasks that fit, every second task, the re-checks of a gone habit on later days.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/NextTaskRule.h"
#include "app/PracticeChooser.h"
#include "diagnosis/Diagnosis.h"
#include "history/Database.h"
#include "history/HistoryFile.h"
#include "history/LocalCalendar.h"
#include "history/PracticeSwitches.h"
#include "tests/support/ChosenLesson.h"
#include "tests/support/ScratchFolder.h"

namespace {

using history::TaskReason;
using simulated::ChosenLesson;
using simulated::Habit;

// Plays simulated lessons through the chooser, then tries the rule by itself on hand-made tasks.
// In the lessons a history is prepared at a path, the chooser is given that path and the pupil,
// and a child with a fixed habit answers while the lesson gathers the task records. The rule's
// tests pass in the plan, the tasks given so far, the score, the time and a seeded generator, so a
// case depends on neither the present time nor a database.
constexpr const char* kColumnTotals = "column-sums-written";
constexpr int kTasksAtMost = 80;

simulated::PupilTraits ColumnTotals() {
  simulated::PupilTraits traits;
  traits.habit = Habit::kColumnSumsWritten;
  return traits;
}

// The database is closed on return, before the caller builds a chooser on the same path.
void SwitchOn(const std::string& path) {
  auto opened = history::OpenForRecording(path);
  history::SetPracticeSwitch(*opened.database, "AS", true, history::NowMs());
}

// True only when the diagnosis holds exactly one cause and it is the column totals: a second cause
// beside it, or another one alone, gives false. The diagnosis is made as of an hour from now.
bool Named(const std::vector<history::TaskRecord>& tasks) {
  const diagnosis::Diagnosis found = diagnosis::Diagnose(tasks, history::NowMs() + 3600 * 1000);
  const std::vector<std::string> causes = diagnosis::CauseKeys(found);
  return causes.size() == 1 && causes.front() == kColumnTotals;
}

// The parameter is a seed, given to both the chooser and the child, so a failing lesson can be
// played again.
class ColumnTotalsChildTest : public testing::TestWithParam<uint32_t> {};

TEST_P(ColumnTotalsChildTest, IsAskedTheTellingTasksFirstThenMeetsTasksItsHabitGetsWrong) {
  storage_test::ScratchFolder folder;
  const std::string path = folder / "history.sqlite";
  SwitchOn(path);
  PracticeChooser chooser(path, history::NoHistory(), GetParam());
  chooser.PupilChosen("AS", true);
  const simulated::PupilTraits traits = ColumnTotals();
  simulated::SimulatedPupil child(traits, GetParam());
  ChosenLesson lesson;
  // One task is played at a time, so the loop ends at the first task after which the cause is
  // named. The limit ends it for a child who is never named, and the assertion below then fails.
  while (!Named(lesson.tasks) && std::ssize(lesson.tasks) < kTasksAtMost) {
    simulated::PlayWithChooser(chooser, child, 1, lesson);
  }
  ASSERT_TRUE(Named(lesson.tasks)) << "not named in " << kTasksAtMost << " tasks";

  std::set<std::pair<int32_t, int32_t>> telling;
  for (const history::TaskRecord& task : lesson.tasks) {
    // The ladder's draws may come among the telling tasks and may repeat, so they are left out of
    // the check for repeats.
    if (task.reason == TaskReason::kDrawn) continue;
    EXPECT_EQ(task.reason, TaskReason::kTelling) << "before the cause is named only telling tasks come";
    // The pair is ordered: 16 + 56 and 56 + 16 would count as two different tasks.
    EXPECT_TRUE(telling.emplace(task.addend1, task.addend2).second)
        << task.addend1 << " + " << task.addend2 << " asked twice";
  }
  EXPECT_FALSE(telling.empty()) << "no telling task was asked";

  // Marks where the next ten tasks begin: if the cause was named after 12 tasks, indexes 12 to 21
  // are looked at.
  const size_t named_after = lesson.tasks.size();
  simulated::PlayWithChooser(chooser, child, 10, lesson);
  int showing = 0;
  for (size_t i = named_after; i < lesson.tasks.size(); ++i) {
    showing += simulated::Shows(traits, lesson.tasks[i].addend1, lesson.tasks[i].addend2);
  }
  // Half of the ten is what aiming at every second task gives; the draws between may show the
  // habit too and only add to it.
  EXPECT_GE(showing, 5) << "of the ten tasks after the cause was named";
}

INSTANTIATE_TEST_SUITE_P(Seeds, ColumnTotalsChildTest, testing::Values(1u, 2u, 3u, 4u));

// The field make is a plain function pointer, so the lambdas in the table can't capture anything.
struct UnchosenCase {
  const char* name;
  void (*make)(const std::string& path);
};

class UnchosenTest : public testing::TestWithParam<UnchosenCase> {};

TEST_P(UnchosenTest, EveryTaskIsTheLaddersDraw) {
  storage_test::ScratchFolder folder;
  const std::string path = folder / "history.sqlite";
  GetParam().make(path);
  PracticeChooser chooser(path, history::NoHistory(), 1);
  chooser.PupilChosen("AS", true);
  simulated::SimulatedPupil child(ColumnTotals(), 1);
  ChosenLesson lesson;
  simulated::PlayWithChooser(chooser, child, 40, lesson);
  for (const history::TaskRecord& task : lesson.tasks) EXPECT_EQ(task.reason, TaskReason::kDrawn);
}

INSTANTIATE_TEST_SUITE_P(
    Histories, UnchosenTest,
    testing::Values(UnchosenCase{"SwitchOff",
                                 [](const std::string& path) {
                                   auto opened = history::OpenForRecording(path);
                                   history::SetPracticeSwitch(*opened.database, "AS", false, 1);
                                   // The other pupil's switch is on, so the case also fails if the
                                   // chooser takes a switch from the wrong pupil.
                                   history::SetPracticeSwitch(*opened.database, "ES", true, 1);
                                 }},
                    UnchosenCase{"NoHistory", [](const std::string&) {}},
                    UnchosenCase{"NewerHistory",
                                 [](const std::string& path) {
                                   history::Database database(
                                       path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
                                   // This is a sound database with a high version number, unlike
                                   // the damaged file below, which isn't a database at all.
                                   database.Execute("CREATE TABLE later(x); PRAGMA user_version = 99");
                                 }},
                    UnchosenCase{"Damaged",
                                 [](const std::string& path) {
                                   storage_test::WriteFile(path, "not a database");
                                 }}),
    [](const testing::TestParamInfo<UnchosenCase>& info) { return std::string(info.param.name); });

// The rule alone, on tasks made by hand.
constexpr int64_t kDay = 20000;
constexpr int64_t kHourMs = 3600 * 1000;

// Ten hours after local midnight, so a clock change of an hour still leaves the time on the
// intended calendar day.
int64_t At(int64_t day_after) { return history::LocalMidnightMs(kDay + day_after) + 10 * kHourMs; }

// A finished task with a single check, made one second after it was shown; the flag says whether
// that check was right.
history::TaskRecord Given(int32_t first, int32_t second, TaskReason reason, int64_t day_after,
                          bool right) {
  history::TaskRecord task;
  task.addend1 = first;
  task.addend2 = second;
  task.reason = reason;
  task.shown_at = At(day_after);
  task.checks.push_back({task.shown_at + 1000, "", right, {}});
  return task;
}

// A carry out of the units: the tasks a gone carrying habit shows on.
bool CarriesUnits(int32_t first, int32_t second) { return first % 10 + second % 10 >= 10; }

struct RecheckCase {
  const char* name;
  // A day may stand twice: {1, 1} means two re-checks on the first day after.
  std::vector<int64_t> rechecked_on;  // days after the habit last showed
  int64_t today;
  bool due;
};

class RecheckTest : public testing::TestWithParam<RecheckCase> {};

// The table steps through days 1, 3 and 7 after the habit last showed. With {1, 1} a third is
// refused on day 1 and nothing comes on day 2, but day 3 is due; with {1, 3} day 6 is too early
// and day 7 is due; after {1, 3, 7} none comes even on day 30.
TEST_P(RecheckTest, ComesOnTheLaterDaysAFewTimesEach) {
  ChoicePlan plan;
  plan.gone.push_back({CarriesUnits, At(0)});
  // The habit's last wrong answer, at the same time as the plan's entry: 7 + 8 is 15, so the units
  // carry.
  std::vector<history::TaskRecord> given = {Given(47, 38, TaskReason::kDrawn, 0, false)};
  for (const int64_t day : GetParam().rechecked_on) {
    given.push_back(Given(16, 56, TaskReason::kRecheck, day, true));
    // A drawn task without a carry (2 + 3 is 5) follows each re-check, so the list doesn't end on
    // a chosen task and the case turns on the days alone.
    given.push_back(Given(12, 13, TaskReason::kDrawn, day, true));
  }
  std::mt19937 random(1);
  const std::optional<ChosenTask> task = ChooseNextTask(plan, given, 3, At(GetParam().today), random);
  // Compares due with chosen both ways, so the block below is skipped only where no task was
  // expected.
  ASSERT_EQ(task.has_value(), GetParam().due);
  if (task) {
    EXPECT_EQ(task->reason, TaskReason::kRecheck);
    EXPECT_TRUE(CarriesUnits(task->first, task->second));
  }
}

INSTANTIATE_TEST_SUITE_P(Days, RecheckTest,
                         testing::Values(RecheckCase{"NotTheSameDay", {}, 0, false},
                                         RecheckCase{"TheNextDay", {}, 1, true},
                                         RecheckCase{"ASecondThatDay", {1}, 1, true},
                                         RecheckCase{"NotAThirdThatDay", {1, 1}, 1, false},
                                         RecheckCase{"NotBeforeTheThirdDay", {1, 1}, 2, false},
                                         RecheckCase{"TheThirdDay", {1, 1}, 3, true},
                                         RecheckCase{"NotBeforeAWeek", {1, 3}, 6, false},
                                         RecheckCase{"AfterAWeek", {1, 3}, 7, true},
                                         RecheckCase{"ThenNoMore", {1, 3, 7}, 30, false}),
                         [](const testing::TestParamInfo<RecheckCase>& info) {
                           return std::string(info.param.name);
                         });

TEST(NextTaskRuleTest, TellingTasksThatFitComeFirstEachOnceAndAimedOnesEverySecondTask) {
  ChoicePlan plan;
  plan.telling = {{160, 56}, {16, 56}, {67, 43}};  // 160 has hundreds the first rung never draws
  plan.aimed.push_back(CarriesUnits);
  std::mt19937 random(1);
  std::vector<history::TaskRecord> given;
  const int64_t now = At(0);

  std::optional<ChosenTask> task = ChooseNextTask(plan, given, 3, now, random);
  ASSERT_TRUE(task);
  // The first telling task, 160 + 56, is passed over because it doesn't fit score 3, and the next
  // in the plan is taken.
  EXPECT_EQ(std::make_pair(task->first, task->second), std::make_pair(16, 56));
  EXPECT_EQ(task->reason, TaskReason::kTelling);
  // The plan stays as it was; adding the task to the given ones is what keeps it from being chosen
  // again.
  given.push_back(Given(16, 56, TaskReason::kTelling, 0, false));
  task = ChooseNextTask(plan, given, 3, now, random);
  ASSERT_TRUE(task);
  // Telling tasks may follow one another directly, with no draw of the ladder between them.
  EXPECT_EQ(std::make_pair(task->first, task->second), std::make_pair(67, 43));
  given.push_back(Given(67, 43, TaskReason::kTelling, 0, false));

  // 160 + 56 is still unasked, but as it doesn't fit it must not hold back the aimed tasks.
  task = ChooseNextTask(plan, given, 3, now, random);
  ASSERT_TRUE(task);
  EXPECT_EQ(task->reason, TaskReason::kAimed);
  EXPECT_TRUE(CarriesUnits(task->first, task->second));
  EXPECT_TRUE(ladder::FitsLadder(task->first, task->second, 3));
  given.push_back(Given(task->first, task->second, TaskReason::kAimed, 0, false));
  // The last task given was an aimed one, so the rule returns nothing and leaves this turn to the
  // ladder.
  EXPECT_FALSE(ChooseNextTask(plan, given, 3, now, random)) << "the ladder's own draw between";
}

}  // namespace
