// The CSV for spreadsheets: fields quoted as RFC 4180 asks, and a task never checked still has its row.
#include <gtest/gtest.h>

#include <sstream>

#include "report/table/CsvRows.h"
#include "report/table/CsvWriter.h"
#include "report/table/HistoryCsv.h"
#include "tests/support/ScratchFolder.h"
#include "tests/unit/HistorySupport.h"

namespace {

TEST(CsvFieldTest, QuotesOnlyWhatNeedsItAndDoublesQuotes) {
  const std::pair<std::string, std::string> cases[] = {{"632", "632"},
                                                       {"", ""},
                                                       {"a,b", "\"a,b\""},
                                                       {"say \"hi\"", "\"say \"\"hi\"\"\""},
                                                       {"two\r\nlines", "\"two\r\nlines\""},
                                                       {"Успехи", "Успехи"}};
  for (const auto& [text, field] : cases) EXPECT_EQ(report::CsvField(text), field) << text;
}

TEST(HistoryCsvTest, OneRowPerCheckAndOneForATaskWithout) {
  storage_test::ScratchFolder folder;
  const std::string path = folder / "history.sqlite";
  history_test::RecorderWithComplaints run(path);
  history_test::PlayThreeTasksAndLeaveOne(*run.recorder);
  run.Finish();

  const auto database = history::OpenForReading(path).database;
  history::HistoryReader reader(*database);
  std::ostringstream csv;
  report::WriteHistoryCsv(reader, csv);

  std::vector<std::string> rows;
  std::string text = csv.str();
  for (size_t start = 0, end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
    rows.push_back(text.substr(start, end - start));
  }
  ASSERT_TRUE(text.ends_with("\r\n"));
  // The header, 1 + 2 + 1 check rows, and the task left without a check.
  ASSERT_EQ(rows.size(), 6u);
  EXPECT_NE(rows[2].find(",57,68,125,12,4,right after a mistake,yes,"), std::string::npos) << rows[2];
  EXPECT_TRUE(rows[2].ends_with(",115,no,tens: carry forgotten")) << rows[2];
  EXPECT_NE(rows[5].find(",30,40,70,13,4,left unsolved,no,"), std::string::npos) << rows[5];
  EXPECT_TRUE(rows[5].ends_with(",,,,,,")) << rows[5];  // no help, no check
}

// The rows are made on a second thread in batches: many batches' worth come out whole and in order.
TEST(CsvWriterTest, KeepsTheOrderOfTheTasksAcrossBatches) {
  constexpr int kTasks = 10000;
  std::ostringstream csv;
  {
    report::CsvWriter writer(csv);
    history::TaskRecord task;
    task.pupil = "AS";
    for (int id = 1; id <= kTasks; ++id) {
      task.id = id;
      writer.Add(task);
    }
  }
  std::istringstream lines(csv.str());
  std::string line;
  std::getline(lines, line);
  EXPECT_TRUE(line.starts_with("pupil,task,")) << line;
  int expected_id = 1;
  while (std::getline(lines, line)) {
    ASSERT_TRUE(line.starts_with("AS," + std::to_string(expected_id) + ",")) << line;
    ++expected_id;
  }
  EXPECT_EQ(expected_id, kTasks + 1);
}

}  // namespace
