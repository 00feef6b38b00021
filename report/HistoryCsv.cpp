// The CSV rows: the task's columns repeated on each of its check rows, so any row stands alone.
#include "report/HistoryCsv.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "lesson/Ladder.h"
#include "report/CsvWriter.h"
#include "report/TaskText.h"

namespace report {
namespace {

constexpr std::string_view kLineEnd = "\r\n";

// Appends the field and the comma after it; ten years of history are millions of fields, so each goes
// straight into the row being built.
class CsvRow {
 public:
  CsvRow& Field(std::string_view text) {
    AppendCsvField(row_, text);
    row_ += ',';
    return *this;
  }
  CsvRow& Number(int64_t value) {
    char digits[24];
    row_.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
    row_ += ',';
    return *this;
  }
  CsvRow& Time(int64_t ms_since_epoch) {
    AppendLocalTime(row_, ms_since_epoch);
    row_ += ',';
    return *this;
  }
  // The row so far without its last comma, and a line end.
  void EndLine() {
    row_.back() = '\r';
    row_ += '\n';
  }
  void Clear() { row_.clear(); }
  const std::string& Text() const { return row_; }

 private:
  std::string row_;
};

// The task's own columns, the same on each of its rows.
void AddTaskColumns(CsvRow& row, const history::TaskRecord& task) {
  row.Field(task.pupil)
      .Number(task.id)
      .Time(task.shown_at)
      .Number(task.addend1)
      .Number(task.addend2)
      .Number(int64_t{task.addend1} + task.addend2)
      .Number(task.score)
      .Number(ladder::Rung(task.score))
      .Field(history::OutcomeName(task.outcome))
      .Field(task.point_given ? "yes" : "no");
  if (task.ended_at) {
    row.Time(*task.ended_at);
  } else {
    row.Field("");
  }
  if (task.helps.empty()) {
    row.Field("");
  } else {
    row.Time(task.helps.front());
  }
}

}  // namespace

void AppendCsvField(std::string& out, std::string_view text) {
  const auto needs_quotes = [](char c) { return c == ',' || c == '"' || c == '\r' || c == '\n'; };
  if (std::none_of(text.begin(), text.end(), needs_quotes)) {
    out += text;
    return;
  }
  out += '"';
  for (const char c : text) {
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
}

std::string CsvField(std::string_view text) {
  std::string field;
  AppendCsvField(field, text);
  return field;
}

void AppendCsvRows(const history::TaskRecord& task, std::string& text) {
  CsvRow row;
  AddTaskColumns(row, task);
  const std::string task_columns = row.Text();
  if (task.checks.empty()) {
    text += task_columns;
    text += ",,,,";
    text += kLineEnd;
    return;
  }
  for (size_t i = 0; i < task.checks.size(); ++i) {
    const history::CheckRecord& check = task.checks[i];
    row.Clear();
    row.Number(static_cast<int64_t>(i + 1))
        .Time(check.at)
        .Field(ShownSum(check.boxes))
        .Field(check.right ? "yes" : "no")
        .Field(MistakeList(check))
        .EndLine();
    text += task_columns;
    text += row.Text();
  }
}

void WriteHistoryCsvHeader(std::ostream& out) {
  CsvRow header;
  for (const char* name :
       {"pupil", "task", "shown", "addend 1", "addend 2", "right sum", "score", "rung", "outcome",
        "point given", "ended", "help", "check", "checked", "entered", "check right", "mistakes"}) {
    header.Field(name);
  }
  header.EndLine();
  out << header.Text();
}

void WriteHistoryCsv(history::HistoryReader& reader, std::ostream& out) {
  CsvWriter csv(out);
  reader.ForEachTask([&csv](history::TaskRecord&& task) { csv.Add(std::move(task)); });
  csv.Finish();
}

}  // namespace report
