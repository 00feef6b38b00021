// The CSV rows: the task's columns repeated on each of its check rows, so any row stands alone.
#include "report/HistoryCsv.h"

#include <initializer_list>
#include <vector>

#include "lesson/Ladder.h"
#include "report/TaskText.h"

namespace report {
namespace {

constexpr const char* kLineEnd = "\r\n";

void WriteRow(std::ostream& out, const std::vector<std::string>& fields) {
  for (size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) out << ',';
    out << CsvField(fields[i]);
  }
  out << kLineEnd;
}

std::vector<std::string> TaskFields(const history::TaskRecord& task) {
  return {task.pupil,
          std::to_string(task.id),
          LocalTime(task.shown_at),
          std::to_string(task.addend1),
          std::to_string(task.addend2),
          std::to_string(task.addend1 + task.addend2),
          std::to_string(task.score),
          std::to_string(ladder::Rung(task.score)),
          history::OutcomeName(task.outcome),
          task.point_given ? "yes" : "no",
          task.ended_at ? LocalTime(*task.ended_at) : "",
          task.helps.empty() ? "" : LocalTime(task.helps.front())};
}

}  // namespace

std::string CsvField(const std::string& text) {
  if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
  std::string quoted = "\"";
  for (const char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}

void WriteHistoryCsvHeader(std::ostream& out) {
  WriteRow(out,
           {"pupil", "task", "shown", "addend 1", "addend 2", "right sum", "score", "rung", "outcome",
            "point given", "ended", "help", "check", "checked", "entered", "check right", "mistakes"});
}

void WriteHistoryCsv(history::HistoryReader& reader, std::ostream& out) {
  WriteHistoryCsvHeader(out);
  reader.ForEachTask([&out](const history::TaskRecord& task) {
    const std::vector<std::string> task_fields = TaskFields(task);
    if (task.checks.empty()) {
      std::vector<std::string> row = task_fields;
      row.insert(row.end(), {"", "", "", "", ""});
      WriteRow(out, row);
      return;
    }
    for (size_t i = 0; i < task.checks.size(); ++i) {
      const history::CheckRecord& check = task.checks[i];
      std::vector<std::string> row = task_fields;
      row.insert(row.end(), {std::to_string(i + 1), LocalTime(check.at), ShownSum(check.boxes),
                             check.right ? "yes" : "no", MistakeList(check)});
      WriteRow(out, row);
    }
  });
}

}  // namespace report
