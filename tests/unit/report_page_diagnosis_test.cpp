// The diagnosis in its places: the parents' page of a pupil who ignores the carry leads "what trips up"
// with that finding, names it in the summary and closes the pupil's section with a practice sheet;
// --history names it too.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "history/HistoryFile.h"
#include "report/commands/ReportCommand.h"
#include "report/page/ReportPage.h"
#include "report/text/HistoryText.h"
#include "tests/support/ReportFixtures.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/SimulatedPupil.h"

namespace {

// Yesterday, twelve tasks with a carry answered without it, each then put right.
void CarryIgnoredYesterday(const std::string& path) {
  report_test::FixtureWriter writer(path);
  writer.StartRun(report_test::FixtureToday() - 1, 9, "AS");
  simulated::SimulatedPupil child({simulated::Habit::kCarryIgnoredUnitsOnly, {}, {}}, 4);
  for (const history::TaskRecord& task : child.PlayRelevant(0, 12, 0)) {
    std::vector<std::string> checks;
    for (const history::CheckRecord& check : task.checks) checks.push_back(check.boxes);
    writer.Task(task.addend1, task.addend2, checks);
  }
}

TEST(ReportPageDiagnosisTest, PageAndHistoryTextNameTheFinding) {
  storage_test::ScratchFolder folder;
  const std::string path = folder / "history.sqlite";
  CarryIgnoredYesterday(path);

  const report::PageInput input =
      report::CollectPage(path, folder.Path().string() + "/", report_test::FixtureNowMs());
  const std::string page = report::ReportPage(input);
  const size_t heading = page.find("<h3>Что пока получается не всегда</h3>");
  ASSERT_NE(heading, std::string::npos);
  EXPECT_EQ(
      page.find(
          "<div class=\"findings\"><ul class=\"finding-list\"><li data-finding=\"carry-ignored\">"),
      heading + std::string("<h3>Что пока получается не всегда</h3>").size());
  // The summary at the top names the same cause with one of the child's answers, each sum kept on
  // one line.
  EXPECT_NE(
      page.find(
          "Главная трудность — не прибавляет единицу переноса к следующему разряду (57\u00a0+\u00a0"
          "67 → 114): так в 12 из 12 задач с переносом; например, "),
      std::string::npos);
  EXPECT_NE(page.find("<section class=\"practice-page\" aria-labelledby=\"pupil-1-practice\">"),
            std::string::npos);
  EXPECT_NE(page.find(".practice-page {"), std::string::npos) << "the sheet's style is on the page";

  const auto database = history::OpenForReading(path).database;
  history::HistoryReader reader(*database);
  std::ostringstream text;
  report::WriteHistoryText(reader, text, report_test::FixtureNowMs());
  EXPECT_NE(text.str().find("\n    carry-ignored: does not add the carry, 12 of 12 tasks with a carry"),
            std::string::npos)
      << text.str();
}

}  // namespace
