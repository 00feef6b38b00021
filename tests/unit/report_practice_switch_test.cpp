// The page on each pupil's switch for chosen tasks: whether it is on, the exact command that turns it,
// and, with it on, what the lesson chose of the latest tasks.
#include <gtest/gtest.h>

#include <string>

#include "history/PracticeSwitches.h"
#include "report/commands/ReportCommand.h"
#include "report/page/ReportPage.h"
#include "tests/support/ReportFixtures.h"
#include "tests/support/ScratchFolder.h"

namespace {

using history::TaskReason;
using report_test::FixtureWriter;

struct SwitchCase {
  // Becomes part of the test's name, so it may hold only letters, digits and underscores.
  const char* name;
  bool switch_on;
  std::vector<const char*> page_has;
  std::vector<const char*> page_lacks;
};

// Each row forbids the command that the other one shows, so a page offering both fails. The count
// of 4 leaves out the two kDrawn tasks among the six: two kTelling, one kAimed and one kRecheck
// remain.
const SwitchCase kSwitchCases[] = {
    {"Off",
     false,
     {"Подбор задач по ошибкам выключен", "Включить: <code>column-addition --practice girl on</code>",
      "«Задачи по ошибкам девочке: включить»"},
     {"программа подобрала", "--practice girl off"}},
    {"On",
     true,
     {"Подбор задач по ошибкам включён", "Выключить: <code>column-addition --practice girl off</code>",
      "«Задачи по ошибкам девочке: выключить»",
      "Из последних 6 задач программа подобрала 4: 2 — чтобы понять причину ошибок, 1 — на найденную "
      "ошибку, 1 — проверка, что ошибка не вернулась."},
     {"--practice girl on"}},
};

class PracticeSwitchPageTest : public testing::TestWithParam<SwitchCase> {};

TEST_P(PracticeSwitchPageTest, SaysWhetherItIsOnAndHowToTurnIt) {
  // Declared first and so destroyed last, after everything below that uses a path inside it.
  storage_test::ScratchFolder folder;
  const std::string path = folder / "history.sqlite";
  {
    // The braces end the writer's life before the same file is opened again to set the switch or
    // to collect the page.
    FixtureWriter writer(path);
    writer.StartRun(report_test::FixtureToday(), 9, "AS");
    // Both rows get the same six tasks. With the switch off the page must therefore keep silent
    // about chosen tasks although the history holds four.
    for (const TaskReason reason : {TaskReason::kDrawn, TaskReason::kTelling, TaskReason::kTelling,
                                    TaskReason::kDrawn, TaskReason::kAimed, TaskReason::kRecheck}) {
      writer.Task(47, 38, {"___85"}, false, 12, reason);
    }
  }
  // The Off row stores no switch at all, so it checks what the page says of a pupil whose switch
  // was never set.
  if (GetParam().switch_on) {
    auto opened = history::OpenForRecording(path);
    history::SetPracticeSwitch(*opened.database, "AS", true, report_test::FixtureNowMs());
  }

  const report::PageInput input =
      report::CollectPage(path, folder.Path().string() + "/", report_test::FixtureNowMs());
  // Stops the test here, because the next line reads the first pupil.
  ASSERT_EQ(input.pupils.size(), 1u);
  // The collected value is checked apart from the page text, which tells a failure in reading the
  // switch from one in writing the page.
  EXPECT_EQ(input.pupils[0].chosen.switch_on, GetParam().switch_on);
  const std::string page = report::ReportPage(input);
  for (const char* fragment : GetParam().page_has)
    EXPECT_NE(page.find(fragment), std::string::npos) << fragment;
  for (const char* fragment : GetParam().page_lacks)
    EXPECT_EQ(page.find(fragment), std::string::npos) << fragment;
}

INSTANTIATE_TEST_SUITE_P(Switches, PracticeSwitchPageTest, testing::ValuesIn(kSwitchCases),
                         [](const testing::TestParamInfo<SwitchCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
