// `--history-csv`: every task with its checks as CSV (RFC 4180, UTF-8) for a spreadsheet.
#pragma once

#include <ostream>
#include <string>
#include <string_view>

#include "history/HistoryReader.h"
#include "history/LocalClock.h"

namespace report {

// One row per check, and one for a task without any; a header row first; CRLF line ends.
void WriteHistoryCsv(history::HistoryReader& reader, std::ostream& out);
// The header row alone: the CSV of a history with no tasks yet.
void WriteHistoryCsvHeader(std::ostream& out);

// Makes the rows of one task after another, keeping what the next task can use again.
class HistoryCsvRows {
 public:
  // The task's rows, appended to `text`.
  void Append(const history::TaskRecord& task, std::string& text);

 private:
  history::LocalClock clock_;
  std::string mistakes_;
};

// A field quoted when it holds a comma, a quote or a line break, with its quotes doubled.
std::string CsvField(std::string_view text);
// The same, appended to `out`.
void AppendCsvField(std::string& out, std::string_view text);

}  // namespace report
