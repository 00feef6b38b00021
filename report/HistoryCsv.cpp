// The CSV rows: the task's columns repeated on each of its check rows, so any row stands alone.
#include "report/HistoryCsv.h"

#include <initializer_list>

#include "lesson/Ladder.h"
#include "report/TaskText.h"

namespace report {
namespace {

constexpr const char* kLineEnd = "\r\n";

// The fields as one CSV text, each followed by a comma.
std::string Joined(std::initializer_list<std::string> fields) {
  std::string joined;
  for (const std::string& field : fields) {
    joined += CsvField(field);
    joined += ',';
  }
  return joined;
}

// The task's own columns, the same on each of its rows.
std::string TaskColumns(const history::TaskRecord& task) {
  return Joined({task.pupil, std::to_string(task.id), LocalTime(task.shown_at),
                 std::to_string(task.addend1), std::to_string(task.addend2),
                 std::to_string(task.addend1 + task.addend2), std::to_string(task.score),
                 std::to_string(ladder::Rung(task.score)), history::OutcomeName(task.outcome),
                 task.point_given ? "yes" : "no", task.ended_at ? LocalTime(*task.ended_at) : "",
                 task.helps.empty() ? "" : LocalTime(task.helps.front())});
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
  std::string header =
      Joined({"pupil", "task", "shown", "addend 1", "addend 2", "right sum", "score", "rung", "outcome",
              "point given", "ended", "help", "check", "checked", "entered", "check right", "mistakes"});
  header.back() = '\r';
  out << header << '\n';
}

void WriteHistoryCsv(history::HistoryReader& reader, std::ostream& out) {
  WriteHistoryCsvHeader(out);
  reader.ForEachTask([&out](const history::TaskRecord& task) {
    const std::string task_columns = TaskColumns(task);
    if (task.checks.empty()) {
      out << task_columns << ",,,," << kLineEnd;
      return;
    }
    for (size_t i = 0; i < task.checks.size(); ++i) {
      const history::CheckRecord& check = task.checks[i];
      out << task_columns << i + 1 << ',' << LocalTime(check.at) << ','
          << CsvField(ShownSum(check.boxes)) << ',' << (check.right ? "yes" : "no") << ','
          << CsvField(MistakeList(check)) << kLineEnd;
    }
  });
}

}  // namespace report
