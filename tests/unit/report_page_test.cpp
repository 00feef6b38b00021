// The parent's page from fixture histories: its figures and the numbers and words of its tables
// are the fixture's own, and nothing recorded can turn into markup.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "history/Database.h"
#include "report/ReportCommand.h"
#include "report/ReportPage.h"
#include "report/RussianWords.h"
#include "tests/support/ReportFixtures.h"
#include "tests/support/ScratchFolder.h"

namespace {

using report::HistoryState;
using report::PageInput;

struct MistakeExpectation {
  history::MistakeKind kind;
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
};

using history::MistakeKind;

void NewerHistory(const std::string& path) {
  history::Database database(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
  database.Execute("CREATE TABLE later(x); PRAGMA user_version = 99");
}

const PageCase kCases[] = {
    {"None", report_test::NoHistory, HistoryState::kNone, {}, {"Истории занятий пока нет"}},
    {"OneTask",
     report_test::OneTask,
     HistoryState::kRead,
     {{"AS", 1, 1, 1, 0, {}, 0}},
     {"<dt>Всего задач</dt><dd>1</dd>",
      "<td>47 + 38 = 85</td><td>85 ✓</td><td>верно с первого раза</td>", "ошибок нет",
      "Мальчик пока не решал задач"}},
    {"OneDay",
     report_test::OneDay,
     HistoryState::kRead,
     {{"AS",
       6,
       1,
       6,
       0,
       {{MistakeKind::kCarryForgotten, 2, 0, "68 + 14: написано 72 — забыт перенос в десятки"},
        {MistakeKind::kLeftEmpty, 1, 0, "56 + 27: написано 8□ — пустая клетка в единицах"}},
       0}},
     {"<td>пн 15 июн</td><td class=\"n\">2</td><td class=\"n\">2</td><td class=\"n\">1</td><td "
      "class=\"n\">1</td>",
      "<td>Забытый перенос</td><td class=\"n\">2</td><td class=\"n\">0</td>"
      "<td>68 + 14: написано 72 — забыт перенос в десятки</td>",
      "<td>12 + 13 = 25</td><td>25 ✓ (подсказка)</td><td>решено с подсказкой</td>",
      "<td>15 июн</td><td class=\"n\">6</td><td class=\"n\">2</td><td class=\"n\">33%</td>"}},
    {"Damaged", report_test::Damaged, HistoryState::kDamaged, {}, {"повреждён", "Сам файл не изменён"}},
    {"Newer", NewerHistory, HistoryState::kNewer, {}, {"более новой версией программы"}},
    {"TwoPupilsOverAYear",
     report_test::TwoPupilsOverAYear,
     HistoryState::kRead,
     {{"AS",
       400,
       200,
       2,
       6,
       {{MistakeKind::kCarryForgotten, 14, 14, "47 + 38: написано 75 — забыт перенос в десятки"}},
       0},
      {"ES",
       134,
       134,
       1,
       2,
       {{MistakeKind::kCarryWhereNone, 10, 9, "23 + 14: написано 47 — лишний перенос в десятки"}},
       1}},
     {"<dt>Очки в сундуке</dt><dd>57</dd>", "<dt>Всего задач</dt><dd>400</dd>",
      "<td>Лишний перенос</td><td class=\"n\">10</td><td class=\"n\">9</td>", "по месяцам",
      "<td>июнь 2026</td><td class=\"n\">16</td><td class=\"n\">8</td><td class=\"n\">50%</td>",
      "файл с очками (ES.txt) не удалось прочитать"}},
};

class ReportPageTest : public testing::TestWithParam<PageCase> {
 protected:
  PageInput Collect(const std::string& history_path) {
    return report::CollectPage(history_path, folder_.Path().string() + "/", report_test::FixtureNowMs(),
                               [](history::HistoryReader*) {});
  }
  storage_test::ScratchFolder folder_;
};

TEST_P(ReportPageTest, FiguresAndPageHoldTheFixturesNumbers) {
  const PageCase& test_case = GetParam();
  const std::string history_path = folder_ / "history.sqlite";
  test_case.make(history_path);
  storage_test::WriteFile(folder_ / "AS.txt", "57");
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
    EXPECT_EQ(figures.glance.this_week, expected.this_week);
    EXPECT_EQ(figures.glance.last_week, expected.last_week);
    EXPECT_EQ(figures.unread_score_runs.size(), expected.unread_runs);
    ASSERT_EQ(figures.mistakes.size(), expected.mistakes.size());
    for (size_t m = 0; m < figures.mistakes.size(); ++m) {
      EXPECT_EQ(figures.mistakes[m].kind, expected.mistakes[m].kind);
      EXPECT_EQ(figures.mistakes[m].recent, expected.mistakes[m].recent);
      EXPECT_EQ(figures.mistakes[m].before, expected.mistakes[m].before);
      ASSERT_TRUE(figures.mistakes[m].example.has_value());
      EXPECT_EQ(report::ExampleText(*figures.mistakes[m].example), expected.mistakes[m].example);
    }
  }
  const std::string page = report::ReportPage(input);
  for (const std::string& fragment : test_case.page_has)
    EXPECT_NE(page.find(fragment), std::string::npos) << fragment;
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

// The last day of the one-day fixture: the calendar's and the bars' numbers of today.
TEST(ReportFiguresTest, CalendarCountsTodaysTasksByOutcomeAndMinutes) {
  storage_test::ScratchFolder folder;
  report_test::OneDay(folder / "history.sqlite");
  const PageInput input =
      report::CollectPage(folder / "history.sqlite", folder.Path().string() + "/",
                          report_test::FixtureNowMs(), [](history::HistoryReader*) {});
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
  const PageInput input =
      report::CollectPage(folder / "history.sqlite", folder.Path().string() + "/",
                          report_test::FixtureNowMs(), [](history::HistoryReader*) {});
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

// Ten years of tasks as CSV are fifty megabytes: the page only links the CSV and says how to write it.
TEST(ReportCommandTest, LinksTheCsvAndSaysHowToWriteItWithoutWritingIt) {
  storage_test::ScratchFolder folder;
  report_test::OneDay(folder / "history.sqlite");
  std::ostringstream err;
  ASSERT_EQ(report::WriteReport(folder / "history.sqlite", folder / "page.html", err), 0) << err.str();
  const std::string page = storage_test::ReadFile(folder / "page.html");
  EXPECT_NE(page.find("<a href=\"page.csv\">page.csv</a>"), std::string::npos);
  EXPECT_NE(page.find("--history-csv page.csv"), std::string::npos);
  EXPECT_NE(page.find("«Все задачи таблицей (CSV)»"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(folder / "page.csv"));
}

TEST(ReportPathsTest, CsvStandsBesideThePage) {
  EXPECT_EQ(report::CsvPathBeside("progress.html"), "progress.csv");
  EXPECT_EQ(report::CsvPathBeside("/tmp/a.b/page"), "/tmp/a.b/page.csv");
  EXPECT_EQ(report::CsvPathBeside("/tmp/out/.hidden.htm"), "/tmp/out/.hidden.csv");
}

}  // namespace
