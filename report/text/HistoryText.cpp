// The history as a few lines per pupil for a terminal.
#include "report/text/HistoryText.h"

#include <optional>
#include <string>
#include <utility>

#include "diagnosis/Diagnosis.h"
#include "history/LocalCalendar.h"
#include "report/figures/DiagnosisInput.h"
#include "report/figures/FirstTryShare.h"
#include "report/figures/PupilHistory.h"
#include "report/text/DiagnosisText.h"
#include "report/words/TaskText.h"

namespace report {
namespace {

std::string Percent(int64_t first_try, int64_t checked) {
  const std::optional<int64_t> percent = FirstTryPercent(first_try, checked);
  return percent ? std::to_string(*percent) + "%" : "-";
}

std::string CheckText(const history::CheckRecord& check) {
  const std::string shown = ShownSum(check.boxes);
  std::string text = shown.empty() ? "(empty)" : shown;
  if (!check.right) text += " (" + MistakeList(check) + ")";
  return text;
}

// The checks and helps in the order they happened: "checked 75 (tens: carry forgotten), help,
// checked 85". A help asked at the very moment of a check is taken as asked first.
std::string Steps(const history::TaskRecord& task) {
  std::string text;
  size_t check = 0;
  size_t help = 0;
  bool after_check = false;
  while (check < task.checks.size() || help < task.helps.size()) {
    if (!text.empty()) text += ", ";
    const bool help_next = help < task.helps.size() &&
                           (check == task.checks.size() || task.helps[help] <= task.checks[check].at);
    if (help_next) {
      text += "help";
      ++help;
      after_check = false;
      continue;
    }
    if (!after_check) text += "checked ";
    text += CheckText(task.checks[check++]);
    after_check = true;
  }
  return task.checks.empty() ? (text.empty() ? "no check" : "no check, " + text) : text;
}

// The checks and helps of the task that were not read: ", 1999001 more checks not read".
std::string NotRead(const history::TaskRecord& task) {
  std::string text;
  for (const auto& [count, what] : {std::pair{task.checks_left_out, " more checks"},
                                    std::pair{task.helps_left_out, " more helps"}}) {
    if (count > 0) text += ", " + std::to_string(count) + what;
  }
  return text.empty() ? text : text + " not read";
}

void WriteTask(const history::TaskRecord& task, std::ostream& out) {
  out << "    " << LocalTime(task.shown_at) << "  " << Sum(task.addend1, task.addend2) << " = "
      << task.addend1 + task.addend2 << "  " << Steps(task) << NotRead(task) << "  ->  "
      << history::OutcomeName(task.outcome) << (task.point_given ? ", point" : "");
  // A task the ladder drew, as every task once was, says nothing of why it came.
  if (task.reason != history::TaskReason::kDrawn) out << "  (chosen: " << ReasonWord(task.reason) << ")";
  out << "\n";
}

}  // namespace

int64_t WriteHistoryText(history::HistoryReader& reader, std::ostream& out, int64_t now_ms) {
  const std::vector<std::string> pupils = reader.Pupils();
  if (pupils.empty()) {
    out << "No tasks in the history yet.\n";
    return 0;
  }
  const int64_t today = history::LocalDay(now_ms);
  int64_t counted = 0;
  for (const std::string& pupil : pupils) {
    const history::PupilSummary summary = reader.Summary(pupil);
    counted += summary.tasks;
    out << PupilTitle(pupil) << ": " << CountedThings(summary.tasks, "task") << " on "
        << CountedThings(summary.days, "day") << ", right at the first check " << summary.first_try
        << " of " << summary.checked << " checked (" << Percent(summary.first_try, summary.checked)
        << ")\n";
    // The recent weeks end where the page ends them: with its day, which tasks recorded after the
    // clock move on to theirs.
    const int64_t pupil_moment_ms = DiagnosisMomentMs(PageDay(today, summary.last_shown_at));
    WriteDiagnosisText(
        diagnosis::Diagnose(DiagnosisTasks(reader, pupil, pupil_moment_ms), pupil_moment_ms), out);
    out << "  last tasks:\n";
    reader.Tasks().Last(pupil, kLastTasksShown,
                        [&out](const history::TaskRecord& task) { WriteTask(task, out); });
  }
  return counted;
}

}  // namespace report
