// The history as a few lines per pupil for a terminal.
#include "report/HistoryText.h"

#include <chrono>
#include <string>

#include "diagnosis/Diagnosis.h"
#include "report/DiagnosisInput.h"
#include "report/DiagnosisText.h"
#include "report/TaskText.h"

namespace report {
namespace {

// The share is rounded to the nearest whole per cent by adding half of the divisor first: 2 of 3
// gives (200 + 1) / 3 = 67. The percent sign belongs to the second branch, so a whole of 0 gives a
// bare "-" and is never divided by.
std::string Percent(int64_t part, int64_t whole) {
  return whole == 0 ? "-" : std::to_string((part * 100 + whole / 2) / whole) + "%";
}

std::string Checks(const history::TaskRecord& task) {
  if (task.checks.empty()) return "no check";
  std::string text = "checked ";
  for (size_t i = 0; i < task.checks.size(); ++i) {
    const history::CheckRecord& check = task.checks[i];
    if (i > 0) text += ", ";
    // A sum that comes back empty is written as "(empty)", so a check made with nothing to show
    // still takes its place between the commas.
    const std::string shown = ShownSum(check.boxes);
    text += shown.empty() ? "(empty)" : shown;
    if (!check.right) text += " (" + MistakeList(check) + ")";
  }
  return text;
}

void WriteTask(const history::TaskRecord& task, std::ostream& out) {
  // The sum after "=" is worked out from the addends; what the pupil entered appears only in the
  // checks after it.
  out << "    " << LocalTime(task.shown_at) << "  " << task.addend1 << " + " << task.addend2 << " = "
      << task.addend1 + task.addend2 << "  " << Checks(task);
  if (!task.helps.empty()) out << ", help";
  out << "  ->  " << history::OutcomeName(task.outcome) << (task.point_given ? ", point" : "") << "\n";
}

}  // namespace

void WriteHistoryText(history::HistoryReader& reader, std::ostream& out) {
  const std::vector<std::string> pupils = reader.Pupils();
  if (pupils.empty()) {
    out << "No tasks in the history yet.\n";
    return;
  }
  // Taken once before the loop, so each pupil's tasks are chosen and diagnosed against the same
  // moment.
  const int64_t now_ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                             std::chrono::system_clock::now().time_since_epoch())
                             .count();
  for (const std::string& pupil : pupils) {
    const history::PupilSummary summary = reader.Summary(pupil);
    out << PupilTitle(pupil) << ": " << summary.tasks << (summary.tasks == 1 ? " task" : " tasks")
        << " on " << summary.days << (summary.days == 1 ? " day" : " days")
        << ", right at the first check " << summary.first_try << " of " << summary.tasks << " ("
        << Percent(summary.first_try, summary.tasks) << ")\n";
    WriteDiagnosisText(diagnosis::Diagnose(DiagnosisTasks(reader, pupil, now_ms), now_ms), out);
    out << "  last tasks:\n";
    // Each task is written as the reader hands it over, so no list of them is built here.
    reader.Tasks().Last(pupil, kLastTasksShown,
                        [&out](const history::TaskRecord& task) { WriteTask(task, out); });
  }
}

}  // namespace report
