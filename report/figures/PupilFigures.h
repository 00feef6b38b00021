// The numbers of one pupil's section of the parent's page, computed from the query results alone.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "diagnosis/Diagnosis.h"
#include "history/HistoryReader.h"
#include "history/MistakeKind.h"
#include "report/figures/PupilHistory.h"
#include "report/sheet/PracticeSheet.h"

namespace report {

inline constexpr int kOutcomeCount = 4;  // in the order of history::Outcome

// What there is before a recent period to compare it with.
enum class EarlierPeriod {
  kNoPracticeAtAll,  // the history begins inside the recent period
  kNoPracticeInIt,   // the pupil practised earlier, but not in the period compared with
  kPractised,
};

// Tasks counted together, with those of them checked and those right at the first check.
struct TaskCounts {
  int64_t tasks = 0;
  int64_t checked = 0;  // the tasks checked at least once, of which the first-try share is told
  int64_t first_try = 0;
};

// The tasks of some days together.
struct PeriodTotals : TaskCounts {
  int64_t days = 0;  // days with at least one task
};

// Where the glance's points, and the rung of the page and of its practice sheet, come from.
enum class PointsFrom {
  kScoreFile,   // what the chest shows when the lesson starts
  kHistory,     // no score file: what the history's last task left in the chest
  kUnreadFile,  // the score file could not be read: the chest starts at 0
  kRunGoing,    // a run goes on: the chest as it stands now, from the history
};

struct Glance {
  int32_t points = 0;
  PointsFrom points_from = PointsFrom::kScoreFile;
  int32_t history_points = 0;  // what the history's last task left in the chest
  int64_t tasks = 0;
  int64_t days = 0;
  // Monday to today, against the same days of last week: a Thursday is never set beside a whole week.
  PeriodTotals this_week;
  PeriodTotals last_week;
  EarlierPeriod earlier_week = EarlierPeriod::kNoPracticeAtAll;
  int rung = 1;
  int32_t points_to_next_rung = 0;  // 0 on the top rung
  // An earlier history was set aside, damaged: what came before this one is in it, and the chest
  // kept its points.
  bool history_set_aside = false;
};

// One local day of the whole history.
struct DayTotals : TaskCounts {
  int64_t day = 0;
};

struct DayFigure {
  int64_t day = 0;
  int64_t tasks = 0;
  int64_t minutes = 0;
  std::array<int64_t, kOutcomeCount> by_outcome{};
  bool future = false;  // after today: drawn empty
};

// One point of the first-try line: a week (from its Monday) or a month (from its first day).
struct ShareFigure : TaskCounts {
  int64_t first_day = 0;
};

// One real mistake, to be told in words.
struct MistakeExample {
  int32_t addend1 = 0;
  int32_t addend2 = 0;
  std::string boxes;
  int place = 0;
  history::MistakeKind kind = history::MistakeKind::kWrongDigit;
  bool by_cause = false;  // written by a named cause: the answer is told, not one of its columns
};

// A named cause whose answers the kinds of mistake leave to it: a habit, or the sums not yet known.
struct MistakeCause {
  const diagnosis::Procedure* procedure = nullptr;  // nullptr: the sums not yet known
  friend bool operator==(const MistakeCause&, const MistakeCause&) = default;
};

// Counted in tasks, from each task's first answer given before any help, as the diagnosis reads
// them: a task retyped seven times is one, and so is an answer with two columns of one kind.
struct MistakeFigure {
  history::MistakeKind kind = history::MistakeKind::kWrongDigit;
  std::optional<MistakeCause> cause;      // set: the answers of a named cause, whatever their columns
  int64_t recent = 0;                     // tasks with this kind in the last four weeks
  int64_t before = 0;                     // in the four weeks before
  std::optional<MistakeExample> example;  // the latest of the last four weeks
};

// A run of the pupil still going while the page is made: what it has so far.
struct RunGoing {
  int64_t started_at = 0;
  int64_t tasks = 0;           // the one on the screen too
  int32_t points = 0;          // given in this run
  int64_t task_on_screen = 0;  // its id, 0 when the last task has ended
};

// What today brought, told in the summary.
struct TodayFigure {
  int64_t tasks = 0;
  int64_t minutes = 0;
  std::array<int64_t, kOutcomeCount> by_outcome{};  // the task on the screen is not counted here
};

// What the lesson chose of the latest tasks, for a pupil whose switch is on.
struct ChosenTasks {
  bool switch_on = false;
  int64_t looked_at = 0;  // the latest tasks counted
  int64_t telling = 0;
  int64_t aimed = 0;
  int64_t recheck = 0;
};

struct PupilFigures {
  std::string pupil;
  Glance glance;
  TodayFigure today;
  std::optional<RunGoing> going;
  AfterTheClock after_clock;
  std::vector<DayFigure> calendar;  // kCalendarWeeks whole weeks, Monday first, ending with this week
  std::vector<ShareFigure> shares;  // every week (or month) from the first task to the last
  bool shares_by_month = false;
  std::vector<MistakeFigure> mistakes;  // every kind seen in the eight weeks, most frequent first
  EarlierPeriod earlier_mistakes = EarlierPeriod::kNoPracticeAtAll;  // the four weeks before
  std::vector<history::TaskRecord> last_tasks;
  std::vector<int64_t> unread_score_runs;  // start times of runs whose score file was not read
  std::vector<history::UnsavedScoreRecord> unsaved_scores;  // runs that ended with the score unsaved
  diagnosis::Diagnosis diagnosis;                           // the recent weeks up to the end of today
  PracticeSheet practice;                                   // a new one for each pupil each day
  ChosenTasks chosen;                                       // of last_tasks
};

// As of the history's now_ms, from the page's day (see PageDay).
PupilFigures MakeFigures(const PupilHistory& history);

// A run counts as going when it is the pupil's last, has not ended and something happened in it
// within this time; an older one was stopped without its end recorded.
inline constexpr int64_t kRunGoingQuietMs = 60 * 60 * 1000;
std::optional<RunGoing> RunStillGoing(const PupilHistory& history);

Glance MakeGlance(const PupilHistory& history, const std::vector<DayTotals>& days, int64_t today,
                  const std::optional<RunGoing>& going);
// The task on the screen of a run still going (its id; 0 for none) has no outcome yet: its day counts
// it, but no outcome's bar calls it left.
std::vector<DayFigure> MakeCalendar(const std::vector<history::TaskRecord>& tasks, int64_t today,
                                    int64_t task_on_screen);
// By week, or by month once the history spans a year.
std::vector<ShareFigure> MakeShares(const std::vector<DayTotals>& days, bool& by_month);
// Whole minutes of practice, rounded to the nearest (66 s is one minute).
int64_t RoundedMinutes(int64_t ms);
// The chest after the last of `tasks` (oldest first), as the history recorded it; 0 without tasks. A
// chest full to the brim keeps its points, as the lesson's does.
int32_t ChestAfter(const std::vector<history::TaskRecord>& tasks);
// How the days before `from` compare: none at all, none in [compared_from, from), or some there.
EarlierPeriod EarlierThan(const std::vector<DayTotals>& days, int64_t compared_from, int64_t from);
// The quarters of an hour, oldest first, folded into local days.
std::vector<DayTotals> DaysOf(const std::vector<history::QuarterCounts>& quarters);
// An answer a cause of `diagnosis` writes is counted as that cause's, not by the kinds of its columns,
// so the list never contradicts the finding beside it.
std::vector<MistakeFigure> MakeMistakes(const std::vector<history::TaskRecord>& tasks, int64_t today,
                                        const diagnosis::Diagnosis& diagnosis = {});

}  // namespace report
