// The parent's page from fixture histories: its figures and the numbers and words of its tables
// are the fixture's own, and nothing recorded can turn into markup.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <functional>
#include <limits>
#include <sstream>

#include "history/Database.h"
#include "report/commands/ReportCommand.h"
#include "report/page/ReportPage.h"
#include "report/table/CsvBeside.h"
#include "report/words/RussianWords.h"
#include "tests/support/ReportFixtures.h"
#include "tests/support/ScratchFolder.h"

namespace {

using report::HistoryState;
using report::PageInput;

// A row of the kinds of mistake by its title: a kind's, or a named cause's own words.
struct MistakeExpectation {
  const char* title;
  int64_t recent;
  int64_t before;
  const char* example;
};

struct PupilExpectation {
  const char* pupil;
  int64_t tasks;
  int64_t days;
  int64_t this_week;
  int64_t last_week;
  std::vector<MistakeExpectation> mistakes;
  size_t unread_runs;
};

struct PageCase {
  const char* name;
  std::function<void(const std::string&)> make;
  HistoryState state;
  std::vector<PupilExpectation> pupils;
  std::vector<std::string> page_has;
  std::vector<std::string> page_lacks = {};
  int days_after_fixture_today = 0;  // the page made that many days later
  bool girls_score_file = true;      // AS.txt holds 57
  std::function<void(const PageInput&)> also = {};
};

// The practice sheet is drawn at the page's rung: eleven points bring a three-digit second addend.
void SheetAtElevenPoints(const PageInput& input) {
  ASSERT_EQ(input.pupils.size(), 1u);
  const std::vector<report::PracticeTask>& tasks = input.pupils[0].practice.tasks;
  EXPECT_TRUE(std::any_of(tasks.begin(), tasks.end(),
                          [](const report::PracticeTask& task) { return task.second >= 100; }));
}

using history::MistakeKind;

void NewerHistory(const std::string& path) {
  history::Database database(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
  database.Execute("CREATE TABLE later(x); PRAGMA user_version = 99");
}

// Two runs of one morning whose close could not save the score: one refused, one on a full disk.
void TwoUnsavedScores(const std::string& path) {
  report_test::FixtureWriter writer(path);
  writer.StartRun(report_test::FixtureToday(), 9, "AS");
  writer.Task(47, 38, {"___85"});
  writer.ScoreNotSaved(8, 5, 0, "File access denied");
  writer.StartRun(report_test::FixtureToday(), 10, "AS");
  writer.Task(47, 38, {"___85"});
  writer.ScoreNotSaved(9, ENOSPC, ENOSPC, "I/O error 28");
}

// One task typed seven times the same wrong way before the right sum.
void RetypedTask(const std::string& path) {
  report_test::FixtureWriter writer(path);
  writer.StartRun(report_test::FixtureToday(), 9, "AS");
  writer.Task(47, 38, {"___75", "___75", "___75", "___75", "___75", "___75", "___75", "___85"});
}

// Two wrong first answers with a carry where none comes, each retyped with other wrong digits.
void RetypesOfOtherKinds(const std::string& path) {
  report_test::FixtureWriter writer(path);
  writer.StartRun(report_test::FixtureToday(), 9, "AS");
  writer.Task(23, 14, {"___47", "___27", "___36", "___37"});
  writer.Task(12, 13, {"___25"});
  writer.Task(41, 32, {"___83", "___63", "___73"});
}

// Answers typed after «ПОМОЩЬ» showed the sum, one of them mistyped: the child's own are the two
// forgotten carries before it.
void AnswersAfterHelp(const std::string& path) {
  using report_test::FixtureWriter;
  FixtureWriter writer(path);
  writer.StartRun(report_test::FixtureToday(), 9, "AS");
  writer.Task(76, 85, {"__151", "__161"}, true);
  writer.Task(47, 38, {"___75", "___85"});
  writer.Task(68, 14, {"___72", FixtureWriter::kHelp, "___81", "___82"});
}

const PageCase kCases[] = {
    {"None", report_test::NoHistory, HistoryState::kNone, {}, {"Истории занятий пока нет"}},
    {"OneTask",
     report_test::OneTask,
     HistoryState::kRead,
     {{"AS", 1, 1, 1, 0, {}, 0}},
     {"<dt>Всего задач</dt><dd>1</dd>",
      // Twenty seconds of practice are under a minute in the table and in its caption alike; the
      // table opens at today.
      "(всего меньше минуты)",
      "Минут</th></tr><tr><td>пн 15 июн</td><td class=\"n\">1</td><td "
      "class=\"n\">&lt;1</td>",
      "Сегодня 1 задача, меньше минуты: 1 верно с первого раза.",
      "<td class=\"sum\">47 + 38 = 85</td><td>85 ✓</td><td>верно с первого раза</td>", "ошибок нет",
      "Мальчик пока не решал задач", "Ступень 4 из 4: оба числа бывают трёхзначными"}},
    {"OneDay",
     report_test::OneDay,
     HistoryState::kRead,
     {{"AS",
       6,
       1,
       6,
       0,
       {{"Забытый перенос", 2, 0, "68 + 14: написано 72 — забыт перенос в десятки"},
        {"Пустые клетки", 1, 0, "56 + 27: написано 8□ — пустая клетка в единицах"}},
       0}},
     {"<td>пн 15 июн</td><td class=\"n\">2</td><td class=\"n\">2</td><td class=\"n\">1</td><td "
      "class=\"n\">1</td>",
      "<td>Забытый перенос</td><td class=\"n\">2</td><td class=\"n\">0</td>"
      "<td>68 + 14: написано 72 — забыт перенос в десятки</td>",
      "<td class=\"sum\">12 + 13 = 25</td><td>25 ✓ (подсказка)</td><td>решено с подсказкой</td>",
      "<td>15 июн</td><td class=\"n\">6</td><td class=\"n\">6</td><td class=\"n\">2</td><td "
      "class=\"n\">33%</td>",
      // The first week has nothing before it to be compared with. Of five first answers before any
      // help, two are what a child who ignores the carry writes and one left a box empty: too few to
      // tell that procedure from slips, and the page names neither.
      "На этой неделе 6 задач за 1 день, верно с первого раза 33% (раньше занятий не было). Причину "
      "ошибок называть пока рано: с первого раза неверно 3 из 5 задач, и по этим ответам ещё нельзя "
      "отличить неверный способ от случайных описок. У 80 детей из 100 это становится ясно за 20 "
      "задач.",
      "С понедельника 6 задач; раньше занятий не было.",
      "в 2 задачах за четыре недели (раньше занятий не было)"},
     {"раньше было 0", "Больше, чем", "неделей раньше"}},
    {"UnsavedScores",
     TwoUnsavedScores,
     HistoryState::kRead,
     {{"AS", 2, 1, 2, 0, {}, 0}},
     {"<h3>Заметки</h3>", "Занятие 15.06.2026 09:",
      ": счёт (8 очков) не удалось сохранить в файл AS.txt — доступ к файлу запрещён. В файле "
      "остался прежний счёт.",
      ": счёт (9 очков) не удалось сохранить в файл AS.txt — на диске не осталось места."}},
    {"Damaged", report_test::Damaged, HistoryState::kDamaged, {}, {"повреждён", "Сам файл не изменён"}},
    // The new history's first task is not the child's first: the earlier ones are in the file set
    // aside, and so are the tasks of the chest's points.
    {"SetAside",
     report_test::SetAsideThenOneTask,
     HistoryState::kRead,
     {{"AS", 1, 1, 1, 0, {}, 0}},
     {"рограмма нашла прежнюю историю занятий повреждённой, отложила её в файл "
      "history.sqlite.damaged-",
      "Задачи до этого времени остались в отложенном файле",
      "С понедельника 1 задача; более ранние занятия — в отложенной истории.",
      "верно с первого раза 100% (более ранние занятия — в отложенной истории)",
      "Очков в сундуке (57) больше, чем задач в истории (1): очки прежних занятий копились в файле с "
      "очками (AS.txt), а сами те задачи остались в отложенной истории."},
     {"раньше занятий не было"}},
    {"Newer", NewerHistory, HistoryState::kNewer, {}, {"более новой версией программы"}},
    {"TwoPupilsOverAYear",
     report_test::TwoPupilsOverAYear,
     HistoryState::kRead,
     {{"AS",
       400,
       200,
       2,
       0,  // on a Monday only last Monday compares, and the girl did not practise then
       {{"Забытый перенос", 14, 14, "47 + 38: написано 75 — забыт перенос в десятки"}},
       0},
      {"ES",
       134,
       134,
       1,
       0,
       {{"Прибавляет единицу в разряде, куда переноса не было", 10, 9, "23 + 14: написано 47"}},
       1}},
     {"<dt>Очки в сундуке</dt><dd>57</dd>", "<dt>Всего задач</dt><dd>400</dd>",
      "<td>Прибавляет единицу в разряде, куда переноса не было</td><td class=\"n\">10</td><td "
      "class=\"n\">9</td>",
      "по месяцам",
      // The months' table opens at the newest.
      "Доля</th></tr><tr><td>июнь 2026</td>",
      "<td>июнь 2026</td><td class=\"n\">16</td><td class=\"n\">16</td><td class=\"n\">8</td><td "
      "class=\"n\">50%</td>",
      "файл с очками (ES.txt) не удалось прочитать",
      // The boy has no score file: the history's points, said to be the history's.
      "<dt>Очки по истории</dt><dd>13</dd>",
      "Файла с очками (ES.txt) в папке нет; по истории у ученика 13 очков",
      "С понедельника 2 задачи; в те же дни прошлой недели занятий не было."}},
    // An empty answer is no carry, and no carry comes into the units, whatever the row says.
    {"OldLabels",
     report_test::OldLabels,
     HistoryState::kRead,
     {{"AS",
       2,
       1,
       2,
       0,
       {{"Пустые клетки", 1, 0, "55 + 86: ничего не написано"},
        {"Другая цифра", 1, 0, "41 + 32: написано 74 — другая цифра в единицах"}},
       0}},
     {"<td class=\"sum\">55 + 86 = 141</td><td>пусто ✗, 141 ✓</td>"},
     // The practice sheet's note speaks of the carry; the mistakes name none.
     {"Забытый перенос", "Лишний перенос", "забыт перенос", "лишний перенос", "написано ничего"}},
    // Four forgotten carries in three answers are three answers.
    {"TwoCarriesInOneAnswer",
     report_test::TwoCarriesInOneAnswer,
     HistoryState::kRead,
     {{"ES",
       3,
       1,
       3,
       0,
       // Written by the named habit: its row, not the columns' forgotten carries.
       {{"Не прибавляет единицу переноса к следующему разряду", 3, 0, "47 + 38: написано 75"}},
       0}},
     {"<b>Не прибавляет единицу переноса к следующему разряду</b>: в 3 задачах за четыре недели"},
     {"Забытый перенос"}},
    // A kind of mistake is counted once per task, from its first answer before any help.
    {"RetypedTask",
     RetypedTask,
     HistoryState::kRead,
     {{"AS",
       1,
       1,
       1,
       0,
       {{"Забытый перенос", 1, 0, "47 + 38: написано 75 — забыт перенос в десятки"}},
       0}},
     {"<b>Забытый перенос</b>: в 1 задаче за четыре недели"}},
    {"RetypesOfOtherKinds",
     RetypesOfOtherKinds,
     HistoryState::kRead,
     {{"AS",
       3,
       1,
       3,
       0,
       {{"Лишний перенос", 2, 0, "41 + 32: написано 83 — лишний перенос в десятки"}},
       0}},
     {"<b>Лишний перенос</b>: в 2 задачах за четыре недели"},
     {"Другая цифра"}},
    {"AnswersAfterHelp",
     AnswersAfterHelp,
     HistoryState::kRead,
     {{"AS",
       3,
       1,
       3,
       0,
       {{"Забытый перенос", 2, 0, "68 + 14: написано 72 — забыт перенос в десятки"}},
       0}},
     {"<b>Забытый перенос</b>: в 2 задачах за четыре недели"},
     {"написано 151", "Другая цифра"}},
    // On a Thursday, Monday to Thursday of last week, not the whole of it.
    {"Thursday",
     report_test::TenADayUpToThursday,
     HistoryState::kRead,
     {{"AS", 100, 10, 30, 40, {}, 0}},
     {"С понедельника 30 задач, в те же дни прошлой недели — 40.",
      "На этой неделе 30 задач за 3 дня, верно с первого раза 100% (в те же дни прошлой недели — "
      "100%)."},
     {},
     report_test::kThursday},
    // A stuck child's eleven checks: all on screen, the first and the last with the number between
    // them in print.
    {"StuckChild",
     report_test::StuckChild,
     HistoryState::kRead,
     {{"AS",
       406,
       200,
       8,
       0,
       // Six stuck tasks are six, however many times each was checked.
       {{"Забытый перенос", 14, 14, "47 + 38: написано 75 — забыт перенос в десятки"},
        {"Пустые клетки", 6, 0, "47 + 38: написано 1□5 — пустая клетка в десятках"},
        {"Лишний перенос", 6, 0, "47 + 38: написано 1□5 — лишний перенос в сотни"}},
       0},
      {"ES",
       134,
       134,
       1,
       0,
       {{"Прибавляет единицу в разряде, куда переноса не было", 10, 9, "23 + 14: написано 47"}},
       9}},
     // On paper the nine runs of the unread score file are one sentence.
     {"<li class=\"print-only\">В 9 занятиях с 12.05.2025 11:00 по 15.06.2026 07:00 файл с очками "
      "(ES.txt) не удалось прочитать, поэтому их очки в него не добавлены. Файл оставлен как был; "
      "каждое занятие названо на странице на экране.</li>",
      "<li class=\"screen-only\">Занятие 15.06.2026 07:00: файл с очками (ES.txt) не удалось "
      "прочитать",
      "<td>1□5 ✗<span class=\"middle-checks\">, 1□5 ✗, 1□5 ✗, 1□5 ✗, 1□5 ✗, 1□5 ✗, 1□5 ✗, 1□5 ✗, "
      "1□5 ✗, 1□5 ✗</span><span class=\"more-checks\">, … ещё 9 попыток …</span>, 85 ✓</td>"}},
};

// The faults a parent found, one row each.
const PageCase kFoundCases[] = {
    // Every time three days ahead: the tasks are Thursday's, in the week, the days, the mistakes and
    // the diagnosis alike, and one line says why.
    {"ThreeDaysAhead",
     report_test::OneDayThreeDaysAhead,
     HistoryState::kRead,
     {{"AS",
       6,
       1,
       6,
       0,
       {{"Забытый перенос", 2, 0, "68 + 14: написано 72 — забыт перенос в десятки"},
        {"Пустые клетки", 1, 0, "56 + 27: написано 8□ — пустая клетка в единицах"}},
       0}},
     {"Время этих занятий — позже часов компьютера: у 6 задач (последняя — 18.06.2026 09:",
      "На этой неделе 6 задач за 1 день", "<tr><td>чт 18 июн</td><td class=\"n\">6</td>",
      "Сегодня занятий пока не было."},
     {"На этой неделе занятий пока не было", "ошибок нет"}},
    // A task never checked is on neither side of the first-try share: 7 of 11, as --history says.
    {"TaskNeverChecked",
     report_test::OneTaskNeverChecked,
     HistoryState::kRead,
     {{"AS",
       12,
       1,
       12,
       0,
       {{"Забытый перенос", 4, 0, "47 + 38: написано 75 — забыт перенос в десятки"}},
       0}},
     {"верно с первого раза 64%",
      "<td class=\"n\">12</td><td class=\"n\">11</td><td class=\"n\">7</td><td "
      "class=\"n\">64%</td>"},
     {"58%"}},
    // Only history.sqlite copied: the points and rung are the history's, and the page says so.
    {"NoScoreFile",
     report_test::ElevenPoints,
     HistoryState::kRead,
     {{"AS", 2, 1, 2, 0, {}, 0}},
     {"<dt>Очки по истории</dt><dd>11</dd>", "Ступень 4 из 4",
      "Файла с очками (AS.txt) в папке нет; по истории у ученика 11 очков"},
     {"<dt>Очки в сундуке</dt><dd>0</dd>", "Ступень 1 из 4"},
     0,
     false,
     SheetAtElevenPoints},
    // A page made while the child plays: the run is going, with its tasks and the chest as it stands.
    {"RunStillGoing",
     report_test::RunStillGoing,
     HistoryState::kRead,
     {{"AS",
       3,
       1,
       3,
       0,
       {{"Забытый перенос", 1, 0, "47 + 38: написано 75 — забыт перенос в десятки"}},
       0}},
     {"Сейчас идёт занятие, начатое 15.06.2026 11:00: пока 3 задачи и 2 очка за него, в сундуке "
      "сейчас 7.",
      "<dt>Очки в сундуке</dt><dd>7</dd>", "<td>—</td><td>решается сейчас</td>",
      // The day's outcomes hold the two tasks that have one.
      "<td>пн 15 июн</td><td class=\"n\">1</td><td class=\"n\">1</td><td class=\"n\">0</td><td "
      "class=\"n\">0</td>",
      "Сегодня 3 задачи, 1 минута: 1 верно с первого раза, 1 верно после ошибки, 1 решается сейчас."},
     {"не решено</td>", "<dd>57</dd>"}},
};

class ReportPageTest : public testing::TestWithParam<PageCase> {
 protected:
  PageInput Collect(const std::string& history_path) {
    return report::CollectPage(
        history_path, folder_.Path().string() + "/",
        report_test::FixtureNowMs() + GetParam().days_after_fixture_today * int64_t{24 * 3600 * 1000});
  }
  storage_test::ScratchFolder folder_;
};

TEST_P(ReportPageTest, FiguresAndPageHoldTheFixturesNumbers) {
  const PageCase& test_case = GetParam();
  const std::string history_path = folder_ / "history.sqlite";
  test_case.make(history_path);
  if (test_case.girls_score_file) storage_test::WriteFile(folder_ / "AS.txt", "57");
  const bool had_file = std::filesystem::exists(history_path);
  const std::string before = had_file ? storage_test::ReadFile(history_path) : "";

  const PageInput input = Collect(history_path);
  EXPECT_EQ(input.state, test_case.state);
  ASSERT_EQ(input.pupils.size(), test_case.pupils.size());
  for (size_t i = 0; i < input.pupils.size(); ++i) {
    const report::PupilFigures& figures = input.pupils[i];
    const PupilExpectation& expected = test_case.pupils[i];
    SCOPED_TRACE(expected.pupil);
    EXPECT_EQ(figures.pupil, expected.pupil);
    EXPECT_EQ(figures.glance.tasks, expected.tasks);
    EXPECT_EQ(figures.glance.days, expected.days);
    EXPECT_EQ(figures.glance.this_week.tasks, expected.this_week);
    EXPECT_EQ(figures.glance.last_week.tasks, expected.last_week);
    EXPECT_EQ(figures.unread_score_runs.size(), expected.unread_runs);
    ASSERT_EQ(figures.mistakes.size(), expected.mistakes.size());
    for (size_t m = 0; m < figures.mistakes.size(); ++m) {
      EXPECT_EQ(report::MistakeTitle(figures.mistakes[m]), expected.mistakes[m].title);
      EXPECT_EQ(figures.mistakes[m].recent, expected.mistakes[m].recent);
      EXPECT_EQ(figures.mistakes[m].before, expected.mistakes[m].before);
      ASSERT_TRUE(figures.mistakes[m].example.has_value());
      EXPECT_EQ(report::ExampleText(*figures.mistakes[m].example), expected.mistakes[m].example);
    }
  }
  if (test_case.also) test_case.also(input);
  const std::string page = report::ReportPage(input);
  for (const std::string& fragment : test_case.page_has)
    EXPECT_NE(page.find(fragment), std::string::npos) << fragment;
  for (const std::string& fragment : test_case.page_lacks)
    EXPECT_EQ(page.find(fragment), std::string::npos) << fragment;
  EXPECT_EQ(page.find("<script"), std::string::npos);
  EXPECT_NE(page.find("<html lang=\"ru\">"), std::string::npos);
  EXPECT_NE(page.find("Content-Security-Policy\" content=\"default-src 'none';"), std::string::npos);
  // Reading the history changed nothing in it, damaged or not.
  if (had_file) {
    EXPECT_EQ(storage_test::ReadFile(history_path), before);
  }
  EXPECT_EQ(std::filesystem::exists(history_path), had_file);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, ReportPageTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<PageCase>& info) { return info.param.name; });
INSTANTIATE_TEST_SUITE_P(Found, ReportPageTest, testing::ValuesIn(kFoundCases),
                         [](const testing::TestParamInfo<PageCase>& info) { return info.param.name; });

// The last day of the one-day fixture: the calendar's and the bars' numbers of today.
TEST(ReportFiguresTest, CalendarCountsTodaysTasksByOutcomeAndMinutes) {
  storage_test::ScratchFolder folder;
  report_test::OneDay(folder / "history.sqlite");
  const PageInput input = report::CollectPage(folder / "history.sqlite", folder.Path().string() + "/",
                                              report_test::FixtureNowMs());
  ASSERT_EQ(input.pupils.size(), 1u);
  const std::vector<report::DayFigure>& calendar = input.pupils[0].calendar;
  ASSERT_EQ(calendar.size(), 35u);
  const report::DayFigure& today = calendar[28];  // the fixture's today is this week's Monday
  EXPECT_EQ(today.day, report_test::FixtureToday());
  EXPECT_EQ(today.tasks, 6);
  EXPECT_EQ(today.by_outcome, (std::array<int64_t, 4>{2, 2, 1, 1}));
  EXPECT_EQ(today.minutes, 4);
  EXPECT_TRUE(calendar[29].future);
  for (size_t i = 0; i < 28; ++i) EXPECT_EQ(calendar[i].tasks, 0);
}

TEST(ReportPageTextTest, RecordedTextCannotBecomeMarkup) {
  storage_test::ScratchFolder folder;
  {
    report_test::FixtureWriter writer(folder / "history.sqlite");
    writer.StartRun(report_test::FixtureToday(), 9, "<script>alert('x')</script>\"&");
    writer.Task(47, 38, {"___85"});
  }
  const PageInput input = report::CollectPage(folder / "history.sqlite", folder.Path().string() + "/",
                                              report_test::FixtureNowMs());
  const std::string page = report::ReportPage(input);
  EXPECT_EQ(page.find("<script"), std::string::npos);
  EXPECT_NE(page.find("&lt;script&gt;alert(&#39;x&#39;)&lt;/script&gt;&quot;&amp;"), std::string::npos);
}

TEST(ReportCommandTest, APageThatCannotBeWrittenIsRefusedInOneLine) {
  storage_test::ScratchFolder folder;
  report_test::OneTask(folder / "history.sqlite");
  std::ostringstream err;
  EXPECT_EQ(report::WriteReport(folder / "history.sqlite", folder / "missing-folder/page.html", err), 1);
  EXPECT_EQ(err.str(), "column-addition: cannot write the page " +
                           (folder / "missing-folder/page.html") + ": No such file or directory\n");
}

// Ten years of tasks as CSV are fifty megabytes: the page links the CSV only when it stands beside
// it, and otherwise says what writes it exactly there; always at its end, after the children.
struct CsvCase {
  const char* name;
  const char* folder;  // the history's and the page's, under the scratch folder
  bool csv_there;
  bool starters_folder;  // the history is in the folder column-addition-start runs the program in
  const char* page_name;
  std::vector<std::string> page_has;  // "@" stands for the folder's absolute path
  std::vector<std::string> page_lacks;
};

const CsvCase kCsvCases[] = {
    {"NoneYet",
     "here",
     false,
     false,
     "page.html",
     {"запишет рядом со страницей команда <code>cd @ &amp;&amp; column-addition --history-csv "
      "@/page.csv</code>."},
     {"<a href", "«Все задачи таблицей (CSV)»"}},
    {"WrittenBefore",
     "here",
     true,
     false,
     "page.html",
     {"— в таблице <a href=\"page.csv\">page.csv</a> рядом со страницей (записана ",
      "обновит её команда <code>cd @"},
     {}},
    {"QuotedForTheShell",
     "it's here",
     false,
     false,
     "page.html",
     {"<code>cd &#39;@&#39; &amp;&amp; column-addition --history-csv &#39;@/page.csv&#39;</code>"},
     {}},
    {"TheMenusOwnFile",
     "column-addition",
     false,
     true,
     "progress.html",
     {"пункт меню «Все задачи таблицей (CSV)» или команда <code>column-addition-start --history-csv "
      "@/progress.csv</code>"},
     {"cd "}},
    {"BesideAnotherPageInTheMenusFolder",
     "column-addition",
     false,
     true,
     "other.html",
     {"команда <code>column-addition-start --history-csv @/other.csv</code>"},
     {"«Все задачи таблицей (CSV)»"}},
};

class ReportCsvTest : public testing::TestWithParam<CsvCase> {};

TEST_P(ReportCsvTest, TheSentenceOnTheCsvIsTrue) {
  const CsvCase& test_case = GetParam();
  storage_test::ScratchFolder scratch;
  const std::filesystem::path folder = scratch.Path() / test_case.folder;
  std::filesystem::create_directories(folder);
  const std::string data_home = test_case.starters_folder ? scratch.Path().string() : "/nowhere";
  const char* kept = std::getenv("XDG_DATA_HOME");
  const std::string kept_value = kept ? kept : "";
  setenv("XDG_DATA_HOME", data_home.c_str(), 1);
  report_test::OneDay(folder / "history.sqlite");
  const std::filesystem::path csv =
      folder / std::filesystem::path(test_case.page_name).replace_extension(".csv");
  if (test_case.csv_there) storage_test::WriteFile(csv, "old\n");
  std::ostringstream err;
  const int status = report::WriteReport(folder / "history.sqlite", folder / test_case.page_name, err);
  if (kept)
    setenv("XDG_DATA_HOME", kept_value.c_str(), 1);
  else
    unsetenv("XDG_DATA_HOME");
  ASSERT_EQ(status, 0) << err.str();
  const std::string page = storage_test::ReadFile(folder / test_case.page_name);
  std::string escaped_folder = folder.string();
  for (size_t at = escaped_folder.find('\''); at != std::string::npos;
       at = escaped_folder.find('\'', at + 9))
    escaped_folder.replace(at, 1, "&#39;\\&#39;&#39;");
  for (std::string fragment : test_case.page_has) {
    for (size_t at = fragment.find('@'); at != std::string::npos;
         at = fragment.find('@', at + escaped_folder.size()))
      fragment.replace(at, 1, escaped_folder);
    EXPECT_NE(page.find(fragment), std::string::npos)
        << fragment << "\nin: " << page.substr(page.find("csv-hint"), 600);
  }
  for (const std::string& fragment : test_case.page_lacks)
    EXPECT_EQ(page.find(fragment), std::string::npos) << fragment;
  EXPECT_GT(page.find("class=\"csv-hint\""), page.rfind("</section>"));
  EXPECT_EQ(std::filesystem::exists(csv), test_case.csv_there);
}

INSTANTIATE_TEST_SUITE_P(Pages, ReportCsvTest, testing::ValuesIn(kCsvCases),
                         [](const testing::TestParamInfo<CsvCase>& info) { return info.param.name; });

TEST(ReportWordsTest, CountsSetThousandsApartWithANarrowNoBreakSpace) {
  const std::pair<int64_t, const char*> kRows[] = {{0, "0"},
                                                   {999, "999"},
                                                   {1000, "1\u202F000"},
                                                   {146000, "146\u202F000"},
                                                   {1234567, "1\u202F234\u202F567"}};
  for (const auto& [count, text] : kRows) EXPECT_EQ(report::Number(count), text) << count;
  EXPECT_EQ(report::Counted(146000, report::kTasks), "146\u202F000 задач");
}

// The page's own constants in its sentences: "Последние двадцать задач", "за четыре недели".
TEST(ReportWordsTest, SmallCountsAreWordsThatAgreeWithTheirNoun) {
  using report::NounGender;
  const std::tuple<int64_t, report::WordForms, NounGender, const char*> kRows[] = {
      {1, report::kWeeks, NounGender::kFeminine, "одна неделя"},
      {2, report::kDays, NounGender::kMasculine, "два дня"},
      {4, report::kWeeks, NounGender::kFeminine, "четыре недели"},
      {11, report::kTasks, NounGender::kFeminine, "одиннадцать задач"},
      {20, report::kTasks, NounGender::kFeminine, "двадцать задач"},
      {22, report::kWeeks, NounGender::kFeminine, "двадцать две недели"},
      {99, report::kDays, NounGender::kMasculine, "девяносто девять дней"},
      {1500, report::kTasks, NounGender::kFeminine, "1\u202F500 задач"}};
  for (const auto& [count, forms, gender, text] : kRows)
    EXPECT_EQ(report::CountedInWords(count, forms, gender), text) << count;
}

// A digit where the right sum has none is one too many, not another digit.
TEST(ReportWordsTest, ADigitBeyondTheSumIsOneTooMany) {
  const std::pair<report::MistakeExample, const char*> kRows[] = {
      {{12, 13, "__925", 2, MistakeKind::kWrongDigit}, "12 + 13: написано 925 — лишняя цифра в сотнях"},
      {{570, 480, "21050", 4, MistakeKind::kWrongDigit},
       "570 + 480: написано 21050 — лишняя цифра в десятках тысяч"},
      {{570, 480, "_2050", 3, MistakeKind::kWrongDigit},
       "570 + 480: написано 2050 — другая цифра в тысячах"},
      {{47, 38, "___95", 1, MistakeKind::kWrongDigit},
       "47 + 38: написано 95 — другая цифра в десятках"}};
  for (const auto& [example, text] : kRows) EXPECT_EQ(report::ExampleText(example), text);
}

TEST(ReportSetAsideTest, TheNameTellsWhenTheHistoryWasSetAside) {
  const int64_t june_12_nine = history::DayFromCivil({2026, 6, 12}) * 86400000 + 9 * 3600000 + 30000;
  const std::pair<const char*, std::optional<int64_t>> kRows[] = {
      {"history.sqlite.damaged-20260612T090030Z", june_12_nine},
      {"history.sqlite.damaged-20260612T090030Z-2", june_12_nine},
      {"history.sqlite.damaged-2026061T090030Z", std::nullopt},
      {"history.sqlite.damaged-20261312T090030Z", std::nullopt},
      {"other.sqlite.damaged-20260612T090030Z", std::nullopt}};
  for (const auto& [name, at] : kRows) EXPECT_EQ(report::SetAsideTime(name), at) << name;
}

// A history reached through a link is set aside where the link leads, under the real file's name;
// one set aside before the link was made lies beside the link. The page names both.
TEST(ReportSetAsideTest, HistoriesSetAsideWhereTheLinkLeadsAreNamed) {
  storage_test::ScratchFolder folder;
  std::filesystem::create_directory(folder / "real");
  report_test::OneDay(folder / "real/kid.db");
  std::filesystem::create_symlink("real/kid.db", folder / "history.sqlite");
  const char* kRealAside = "kid.db.damaged-20260612T090000Z";
  const char* kLinksAside = "history.sqlite.damaged-20250101T000000Z";
  for (const std::string& name :
       {std::string("real/") + kRealAside, std::string("real/") + kRealAside + "-wal",
        std::string(kLinksAside)}) {
    storage_test::WriteFile(folder / name, "tasks of long ago");
  }
  const std::vector<report::SetAsideHistory> found =
      report::SetAsideHistories(folder / "history.sqlite");
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0].name, kLinksAside);
  EXPECT_EQ(found[0].folder, folder.Path().string());
  EXPECT_EQ(found[1].name, kRealAside);
  EXPECT_EQ(found[1].folder, std::filesystem::canonical(folder / "real").string());
  EXPECT_EQ(found[1].set_at, report::SetAsideTime("history.sqlite.damaged-20260612T090000Z"));

  std::ostringstream err;
  ASSERT_EQ(report::WriteReport(folder / "history.sqlite", folder / "page.html", err), 0) << err.str();
  const std::string page = storage_test::ReadFile(folder / "page.html");
  EXPECT_NE(page.find(kRealAside), std::string::npos);
  EXPECT_NE(page.find(kLinksAside), std::string::npos);
}

TEST(ReportFiguresTest, MinutesAreRoundedToTheNearest) {
  const std::pair<int64_t, int64_t> kRows[] = {{0, 0},     {29999, 0}, {30000, 1},
                                               {66000, 1}, {89999, 1}, {90000, 2}};
  for (const auto& [ms, minutes] : kRows) EXPECT_EQ(report::RoundedMinutes(ms), minutes) << ms;
}

// The chest the page and the lesson's choice of tasks start from: a chest full to the brim keeps its
// points, as the lesson's does, rather than wrap round.
TEST(ReportFiguresTest, TheChestAfterTheLastTaskStopsAtTheBrim) {
  struct Row {
    int32_t score;
    bool point_given;
    int32_t chest;
  };
  constexpr int32_t kBrim = std::numeric_limits<int32_t>::max();
  const Row kRows[] = {{7, false, 7}, {7, true, 8}, {kBrim - 1, true, kBrim}, {kBrim, true, kBrim}};
  for (const Row& row : kRows) {
    history::TaskRecord last;
    last.score = row.score;
    last.point_given = row.point_given;
    EXPECT_EQ(report::ChestAfter({history::TaskRecord{}, last}), row.chest) << row.score;
  }
  EXPECT_EQ(report::ChestAfter({}), 0);
}

TEST(ReportPathsTest, CsvStandsBesideThePage) {
  EXPECT_EQ(report::CsvPathBeside("progress.html"), "progress.csv");
  EXPECT_EQ(report::CsvPathBeside("/tmp/a.b/page"), "/tmp/a.b/page.csv");
  EXPECT_EQ(report::CsvPathBeside("/tmp/out/.hidden.htm"), "/tmp/out/.hidden.csv");
}

}  // namespace
