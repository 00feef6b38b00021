// The CSV rows: the task's columns repeated on each of its check rows, so any row stands alone.
#include "report/table/CsvRows.h"

#include <algorithm>
#include <charconv>

#include "lesson/Ladder.h"
#include "report/words/TaskText.h"

namespace report {
namespace {

constexpr std::string_view kLineEnd = "\r\n";

// Appends each field and the comma after it to the text being built: ten years of history are millions
// of fields, so none is made on its own first.
class CsvRow {
 public:
  CsvRow(std::string& text, history::LocalClock& clock) : text_(text), clock_(clock) {}

  CsvRow& Field(std::string_view field) {
    AppendCsvField(text_, field);
    text_ += ',';
    return *this;
  }
  CsvRow& Number(int64_t value) {
    char digits[24];
    text_.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
    text_ += ',';
    return *this;
  }
  CsvRow& Time(int64_t ms_since_epoch) {
    clock_.AppendTime(text_, ms_since_epoch);
    text_ += ',';
    return *this;
  }
  // Ends the line in place of the last comma.
  void EndLine() {
    text_.back() = '\r';
    text_ += '\n';
  }

 private:
  std::string& text_;
  history::LocalClock& clock_;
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

void HistoryCsvRows::Append(const history::TaskRecord& task, std::string& text) {
  CsvRow row(text, clock_);
  const size_t task_start = text.size();
  AddTaskColumns(row, task);
  const size_t task_length = text.size() - task_start;
  if (task.checks.empty()) {
    text += ",,,,";
    text += kLineEnd;
    return;
  }
  for (size_t i = 0; i < task.checks.size(); ++i) {
    const history::CheckRecord& check = task.checks[i];
    if (i > 0) text.append(text, task_start, task_length);  // the task's columns once more
    mistakes_.clear();
    AppendMistakeList(mistakes_, check);
    row.Number(static_cast<int64_t>(i + 1))
        .Time(check.at)
        .Field(ShownDigits(check.boxes))
        .Field(check.right ? "yes" : "no")
        .Field(mistakes_)
        .EndLine();
  }
}

void WriteHistoryCsvHeader(std::ostream& out) {
  std::string text;
  history::LocalClock clock;
  CsvRow header(text, clock);
  for (const char* name :
       {"pupil", "task", "shown", "addend 1", "addend 2", "right sum", "score", "rung", "outcome",
        "point given", "ended", "help", "check", "checked", "entered", "check right", "mistakes"}) {
    header.Field(name);
  }
  header.EndLine();
  out << text;
}

}  // namespace report
