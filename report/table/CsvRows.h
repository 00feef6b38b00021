// The CSV's text (RFC 4180, UTF-8): its header row and the rows of each task, one per check.
#pragma once

#include <ostream>
#include <string>
#include <string_view>

#include "history/LocalClock.h"
#include "history/TaskRecord.h"

namespace report {

// The header row alone: the CSV of a history with no tasks yet.
void WriteHistoryCsvHeader(std::ostream& out);

// Makes the rows of one task after another, keeping what the next task can use again: one row per
// check, and one for a task without any; CRLF line ends.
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
