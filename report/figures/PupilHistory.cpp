// Gathering one pupil's query results; the only part of the page that touches the history or a file.
#include "report/figures/PupilHistory.h"

#include <algorithm>
#include <limits>

#include "history/LocalCalendar.h"
#include "report/figures/DiagnosisInput.h"

namespace report {

int64_t RecentFromDay(int64_t today) {
  return std::min(history::MondayOf(today) - 7 * (kCalendarWeeks - 1),
                  today - 2 * kMistakeWindowDays + 1);
}

PupilHistory QueryPupil(history::HistoryReader& reader, history::Database& database,
                        const std::string& pupil, int64_t today) {
  PupilHistory result;
  result.pupil = pupil;
  result.quarters = history::TasksPerQuarterHour(database, pupil);
  history::TaskReader& tasks = reader.Tasks();
  // One read of the weeks the page and the diagnosis look at, the longer of the two.
  const int64_t now_ms = DiagnosisMomentMs(today);
  const int64_t page_from = history::LocalMidnightMs(RecentFromDay(today));
  std::vector<history::TaskRecord> lately;
  tasks.Between(pupil, std::min(page_from, now_ms - kDiagnosisLookBackMs),
                std::numeric_limits<int64_t>::max(), history::AppendTo(lately));
  result.recent_tasks.assign(
      history::ShownFrom(lately, page_from),
      history::ShownFrom(lately, history::LocalMidnightMs(history::MondayOf(today) + 7)));
  result.diagnosis_tasks = DiagnosisTasks(tasks, pupil, now_ms, std::move(lately));
  tasks.Last(pupil, kLastTasksOnPage, history::AppendTo(result.last_tasks));
  result.runs = reader.Runs(pupil);
  result.unsaved_scores = reader.UnsavedScores(pupil);
  return result;
}

ScoreOnFile ReadScoreOnFile(const std::string& path) {
  ScoreOnFile score;
  try {
    const storage::StoredScore stored = storage::ReadScoreFile(path);
    score.found = stored.found;
    score.points = stored.score;
  } catch (const std::exception&) {
    // An invalid number: the lesson would refuse this file too.
    score.found = storage::ScoreFileFound::kUnreadable;
  }
  return score;
}

}  // namespace report
