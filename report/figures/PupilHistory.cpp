// Gathering one pupil's query results; the only part of the page that touches the history or a file.
#include "report/figures/PupilHistory.h"

#include <algorithm>
#include <limits>

#include "history/LocalCalendar.h"
#include "history/PracticeSwitches.h"
#include "report/figures/DiagnosisInput.h"

namespace report {

int64_t RecentFromDay(int64_t today) {
  return std::min(history::MondayOf(today) - 7 * (kCalendarWeeks - 1),
                  today - 2 * kMistakeWindowDays + 1);
}

int64_t PageDay(int64_t today, int64_t last_shown_at) {
  return std::max(today, history::LocalDay(last_shown_at));
}

int64_t PageDay(int64_t today, const std::vector<history::TaskRecord>& last_tasks) {
  return last_tasks.empty() ? today : PageDay(today, last_tasks.back().shown_at);
}

PupilHistory QueryPupil(history::HistoryReader& reader, history::Database& database,
                        const std::string& pupil, int64_t now_ms) {
  PupilHistory result;
  result.pupil = pupil;
  result.now_ms = now_ms;
  result.quarters = history::TasksPerQuarterHour(database, pupil, reader.Checked());
  history::TaskReader& tasks = reader.Tasks();
  tasks.Last(pupil, kLastTasksOnPage, history::AppendTo(result.last_tasks));
  const int64_t clock_today = history::LocalDay(now_ms);
  const int64_t today = PageDay(clock_today, result.last_tasks);
  // One read of the weeks the page and the diagnosis look at, the longer of the two, and of every
  // task after the clock.
  const int64_t diagnosis_now_ms = DiagnosisMomentMs(today);
  const int64_t page_from = history::LocalMidnightMs(RecentFromDay(today));
  std::vector<history::TaskRecord> lately;
  tasks.Between(pupil,
                std::min({page_from, diagnosis_now_ms - kDiagnosisLookBackMs,
                          history::LocalMidnightMs(clock_today)}),
                std::numeric_limits<int64_t>::max(), history::AppendTo(lately));
  for (auto task = history::ShownFrom(lately, now_ms + 1); task != lately.cend(); ++task) {
    ++result.after_clock.tasks;
    result.after_clock.latest = task->shown_at;
  }
  result.recent_tasks.assign(
      history::ShownFrom(lately, page_from),
      history::ShownFrom(lately, history::LocalMidnightMs(history::MondayOf(today) + 7)));
  result.diagnosis_tasks = DiagnosisTasks(tasks, pupil, diagnosis_now_ms, std::move(lately));
  result.runs = reader.Runs(pupil);
  result.unsaved_scores = reader.UnsavedScores(pupil);
  result.practice_on = history::PracticeSwitchOn(database, pupil);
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
