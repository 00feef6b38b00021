// The page's arithmetic: pure functions of the query results and of today's date.
#include "report/figures/PupilFigures.h"

#include <algorithm>
#include <array>
#include <limits>
#include <map>

#include "diagnosis/Digits.h"
#include "history/LocalCalendar.h"
#include "lesson/Ladder.h"
#include "report/figures/DiagnosisInput.h"

namespace report {
namespace {

// Turns one pupil's query results into the numbers of the page, taking the time from the history's
// now_ms. MakeFigures drives the rest, and its order matters. It settles the run still going
// first, because that decides where the points come from and which task has no outcome yet.
// Quarter-hour counts are folded into days once, and the glance, the shares and the comparisons
// with earlier weeks work from those days, while minutes, outcomes and mistakes need the single
// task records. The diagnosis comes before the mistakes, which give its causes their answers, and
// both come before the practice sheet.
constexpr int kDaysInYear = 365;

// A quarter of an hour into its day, a day into its week, month or period.
template <typename Counted>
void AddTo(TaskCounts& counts, const Counted& more) {
  // Only these three counts are added. PeriodTotals::days is not touched, so TotalsOf raises it
  // itself.
  counts.tasks += more.tasks;
  counts.checked += more.checked;
  counts.first_try += more.first_try;
}

// The days in [from, to).
PeriodTotals TotalsOf(const std::vector<DayTotals>& days, int64_t from, int64_t to) {
  PeriodTotals totals;
  for (const DayTotals& day : days) {
    // The upper bound is left out, so a caller that wants today included passes today + 1.
    if (day.day < from || day.day >= to) continue;
    AddTo(totals, day);
    ++totals.days;
  }
  return totals;
}

// Appends without sorting or clearing, so a caller can pool several tasks in one list. shown_at
// always goes in, so the list is never empty afterwards.
void AddEventTimes(const history::TaskRecord& task, std::vector<int64_t>& times) {
  times.push_back(task.shown_at);
  if (task.ended_at) times.push_back(*task.ended_at);
  for (const history::CheckRecord& check : task.checks) times.push_back(check.at);
  for (const int64_t help : task.helps) times.push_back(help);
}

// Sorts the caller's list in place, because a task's events are gathered by kind and not by time:
// its end goes in before its checks. Pooling a day's tasks first means that rounding happens once
// for the day, not once for each task.
int64_t MinutesOf(std::vector<int64_t>& times) {
  std::sort(times.begin(), times.end());
  return RoundedMinutes(history::PractisedMs(times));
}

int64_t LastEventAt(const history::TaskRecord& task) {
  std::vector<int64_t> times;
  AddEventTimes(task, times);
  // The dereference needs a non-empty list, which the task's own shown_at guarantees.
  return *std::max_element(times.begin(), times.end());
}

// One score for the glance, the rung and the practice sheet.
void SetPoints(const PupilHistory& history, const std::optional<RunGoing>& going, Glance& glance) {
  glance.history_points = ChestAfter(history.last_tasks);
  glance.points = glance.history_points;
  // Tested before the score file, so the file's number is not used while a run goes on; the points
  // stay those of the history.
  if (going) {
    glance.points_from = PointsFrom::kRunGoing;
    return;
  }
  switch (history.score.found) {
    case storage::ScoreFileFound::kScore:
      glance.points_from = PointsFrom::kScoreFile;
      glance.points = history.score.points;
      return;
    case storage::ScoreFileFound::kNothing:
      glance.points_from = PointsFrom::kHistory;
      return;
    case storage::ScoreFileFound::kUnreadable:
      glance.points_from = PointsFrom::kUnreadFile;
      glance.points = 0;
      return;
  }
}

// The task on the screen of a run still going (its id; 0 for none) has no outcome yet: it counts
// among its day's tasks, but in no outcome.
void CountOutcome(const history::TaskRecord& task, int64_t task_on_screen,
                  std::array<int64_t, kOutcomeCount>& by_outcome) {
  // The outcome is used as an index, so kOutcomeCount must cover its highest value.
  if (task_on_screen == 0 || task.id != task_on_screen) ++by_outcome[static_cast<int>(task.outcome)];
}

TodayFigure MakeToday(const std::vector<history::TaskRecord>& tasks, int64_t today,
                      int64_t task_on_screen) {
  TodayFigure figure;
  std::vector<int64_t> times;
  for (const history::TaskRecord& task : tasks) {
    // A task belongs wholly to the day it was shown: one shown at 23:59 and ended at 00:02 counts,
    // with all its times, for the earlier day.
    if (history::LocalDay(task.shown_at) != today) continue;
    ++figure.tasks;
    AddEventTimes(task, times);
    CountOutcome(task, task_on_screen, figure.by_outcome);
  }
  figure.minutes = MinutesOf(times);
  return figure;
}

constexpr int KindIndex(history::MistakeKind kind) { return static_cast<int>(kind); }
// Relies on kWrongDigit being the last kind: one added after it would index past the `counted`
// array in MakeMistakes.
constexpr int kKindCount = KindIndex(history::MistakeKind::kWrongDigit) + 1;

// The child's own first try at the task: the later checks follow the error sound and would count one
// stuck task many times, and a check after «ПОМОЩЬ» copies the sum that was shown.
const history::CheckRecord* OwnFirstAnswer(const history::TaskRecord& task) {
  if (task.checks.empty()) return nullptr;
  const int64_t at = task.checks.front().at;
  // Help in the same millisecond as the check counts as earlier. With the first check at 5000,
  // help at 5000 rules the answer out, while help at 7000 does not.
  const bool helped =
      std::any_of(task.helps.begin(), task.helps.end(), [at](int64_t help) { return help <= at; });
  return helped ? nullptr : &task.checks.front();
}

ChosenTasks CountChosen(bool switch_on, const std::vector<history::TaskRecord>& latest) {
  ChosenTasks chosen{.switch_on = switch_on, .looked_at = static_cast<int64_t>(latest.size())};
  for (const history::TaskRecord& task : latest) {
    // Each comparison adds 0 or 1. A task with some other reason is counted in looked_at alone, so
    // the three need not add up to it.
    chosen.telling += task.reason == history::TaskReason::kTelling;
    chosen.aimed += task.reason == history::TaskReason::kAimed;
    chosen.recheck += task.reason == history::TaskReason::kRecheck;
  }
  return chosen;
}

// A wrong first answer that a named cause writes goes to that cause's figure.
bool CountedByCause(const history::TaskRecord& task, const history::CheckRecord& first, bool recent,
                    const diagnosis::Diagnosis& diagnosis, std::vector<MistakeFigure>& by_cause) {
  if (first.right) return false;
  const diagnosis::CauseOfAnswer cause = diagnosis::CauseWriting(diagnosis, task.addend1, task.addend2,
                                                                 diagnosis::WrittenNumber(first.boxes));
  if (!cause.Any()) return false;
  // When a cause was found but no procedure, the key holds nullptr, which stands for the sums not
  // yet known and gets a figure of its own.
  const MistakeCause key{cause.procedure ? cause.procedure->procedure : nullptr};
  // Keys compare the pointer, not what it points at, so answers of one procedure share a figure
  // only if they name the same object. The figure keeps that pointer, so the object must outlive
  // it.
  auto figure = std::find_if(by_cause.begin(), by_cause.end(),
                             [&key](const MistakeFigure& other) { return other.cause == key; });
  if (figure == by_cause.end()) {
    by_cause.push_back({});
    // push_back may move the elements, which would leave the old iterator dangling, so it is taken
    // afresh.
    figure = by_cause.end() - 1;
    figure->cause = key;
  }
  ++(recent ? figure->recent : figure->before);
  if (recent) {
    // Overwritten by each recent task; with tasks oldest first, the latest one remains.
    figure->example = MistakeExample{
        task.addend1, task.addend2, first.boxes, 0, history::MistakeKind::kWrongDigit, true};
  }
  return true;
}

}  // namespace

// Half a minute is added before the division drops the remainder: 66000 + 30000 = 96000 gives 1,
// and 90000 ms gives 2.
int64_t RoundedMinutes(int64_t ms) { return (ms + 30000) / 60000; }

int32_t ChestAfter(const std::vector<history::TaskRecord>& tasks) {
  if (tasks.empty()) return 0;
  const history::TaskRecord& last = tasks.back();
  // The record's score does not include the task's own point, so it is added here: 12 with a point
  // given makes 13. At the largest int32_t the addition would overflow, so the score stays as it
  // is.
  const bool one_more = last.point_given && last.score < std::numeric_limits<int32_t>::max();
  return last.score + (one_more ? 1 : 0);
}

EarlierPeriod EarlierThan(const std::vector<DayTotals>& days, int64_t compared_from, int64_t from) {
  // Looks only at the first entry, so the days must be oldest first.
  if (days.empty() || days.front().day >= from) return EarlierPeriod::kNoPracticeAtAll;
  return TotalsOf(days, compared_from, from).tasks > 0 ? EarlierPeriod::kPractised
                                                       : EarlierPeriod::kNoPracticeInIt;
}

std::vector<DayTotals> DaysOf(const std::vector<history::QuarterCounts>& quarters) {
  std::vector<DayTotals> days;
  for (const history::QuarterCounts& quarter : quarters) {
    const int64_t day = history::LocalDay(quarter.start_ms);
    // Compares with the last day alone, so quarters out of order would split one day into several
    // entries.
    if (days.empty() || days.back().day != day) days.emplace_back().day = day;
    AddTo(days.back(), quarter);
  }
  return days;
}

std::optional<RunGoing> RunStillGoing(const PupilHistory& history) {
  if (history.runs.empty() || history.last_tasks.empty()) return std::nullopt;
  const history::RunRecord& run = history.runs.back();
  const history::TaskRecord& last = history.last_tasks.back();
  // A last task shown before this run began belongs to an earlier one, so a run without a task yet
  // is not reported as going.
  if (run.ended_at || last.shown_at < run.started_at) return std::nullopt;
  const int64_t quiet = history.now_ms - LastEventAt(last);
  // A negative quiet time means the last event lies after the clock. Exactly one hour of quiet
  // still counts as going.
  if (quiet < 0 || quiet > kRunGoingQuietMs) return std::nullopt;
  RunGoing going;
  going.started_at = run.started_at;
  going.task_on_screen = last.ended_at ? 0 : last.id;
  const auto first = history::ShownFrom(history.recent_tasks, run.started_at);
  going.tasks = history.recent_tasks.cend() - first;
  // The chest after the last task minus the chest before the run's first: 40 at the start and 46
  // plus a point at the end give 7. Without a task in the run, `first` is the end iterator and
  // must not be read.
  if (going.tasks > 0) going.points = ChestAfter(history.last_tasks) - first->score;
  return going;
}

Glance MakeGlance(const PupilHistory& history, const std::vector<DayTotals>& days, int64_t today,
                  const std::optional<RunGoing>& going) {
  Glance glance;
  SetPoints(history, going, glance);
  for (const DayTotals& day : days) glance.tasks += day.tasks;
  glance.days = static_cast<int64_t>(days.size());
  const int64_t monday = history::MondayOf(today);
  glance.this_week = TotalsOf(days, monday, today + 1);
  // With Monday as day 100 and today as day 103, this week is [100, 104) and last week [93, 97),
  // four days each.
  glance.last_week = TotalsOf(days, monday - 7, today - 7 + 1);
  glance.earlier_week = EarlierThan(days, monday - 7, today - 7 + 1);
  // Needs the points that SetPoints has already chosen; an unreadable score file therefore gives
  // the rung of 0 points.
  glance.rung = ladder::Rung(glance.points);
  glance.points_to_next_rung = ladder::PointsToNextRung(glance.points);
  return glance;
}

std::vector<DayFigure> MakeCalendar(const std::vector<history::TaskRecord>& tasks, int64_t today,
                                    int64_t task_on_screen) {
  // Four weeks before this week's Monday, so the 35 days end on this week's Sunday and those after
  // today are marked as future.
  const int64_t first = history::MondayOf(today) - 7 * (kCalendarWeeks - 1);
  std::vector<DayFigure> calendar(7 * kCalendarWeeks);
  std::vector<std::vector<int64_t>> times(calendar.size());
  for (size_t i = 0; i < calendar.size(); ++i) {
    calendar[i].day = first + static_cast<int64_t>(i);
    calendar[i].future = calendar[i].day > today;
  }
  for (const history::TaskRecord& task : tasks) {
    const int64_t index = history::LocalDay(task.shown_at) - first;
    // MakeFigures passes tasks from as far back as the mistake windows reach, 55 days before
    // today, which is earlier than the calendar starts. They are dropped here, which also keeps
    // the index in range.
    if (index < 0 || index >= static_cast<int64_t>(calendar.size())) continue;
    DayFigure& day = calendar[index];
    ++day.tasks;
    CountOutcome(task, task_on_screen, day.by_outcome);
    AddEventTimes(task, times[index]);
  }
  for (size_t i = 0; i < calendar.size(); ++i) calendar[i].minutes = MinutesOf(times[i]);
  return calendar;
}

std::vector<ShareFigure> MakeShares(const std::vector<DayTotals>& days, bool& by_month) {
  by_month = false;
  std::vector<ShareFigure> shares;
  if (days.empty()) return shares;
  const int64_t first = days.front().day;
  const int64_t last = days.back().day;
  // Must be settled before the lambdas below, which copy it. Days 0 to 364 are still drawn by
  // week; days 0 to 365 go by month.
  by_month = last - first >= kDaysInYear;
  // Every period from the first to the last, the empty ones too: a pause shows as a gap.
  auto period_of = [by_month](int64_t day) {
    return by_month ? history::MonthIndex(day) : history::WeekIndex(day);
  };
  auto first_day_of = [by_month](int64_t period) {
    return by_month ? history::FirstDayOfMonth(period) : history::MondayOfWeek(period);
  };
  const int64_t first_period = period_of(first);
  for (int64_t period = first_period; period <= period_of(last); ++period)
    shares.emplace_back().first_day = first_day_of(period);
  // With days oldest first, each period lies between the first and the last, so the index stays
  // inside `shares`.
  for (const DayTotals& day : days) AddTo(shares[period_of(day.day) - first_period], day);
  return shares;
}

std::vector<MistakeFigure> MakeMistakes(const std::vector<history::TaskRecord>& tasks, int64_t today,
                                        const diagnosis::Diagnosis& diagnosis) {
  // With today as day 100, the recent window is days 73 to 100 and the one before it 45 to 72, 28
  // days each.
  const int64_t recent_from = today - kMistakeWindowDays + 1;
  const int64_t before_from = recent_from - kMistakeWindowDays;
  std::map<int, MistakeFigure> by_kind;
  std::vector<MistakeFigure> by_cause;
  for (const history::TaskRecord& task : tasks) {
    const int64_t day = history::LocalDay(task.shown_at);
    if (day < before_from || day > today) continue;
    const history::CheckRecord* first = OwnFirstAnswer(task);
    if (first == nullptr) continue;
    const bool recent = day >= recent_from;
    if (CountedByCause(task, *first, recent, diagnosis, by_cause)) continue;
    // Starts empty for each task, so a kind counts once per task, but a task with two different
    // kinds raises both figures.
    std::array<bool, kKindCount> counted{};
    // From the highest place down, so the example names the first wrong column a reader meets.
    for (int place = history::kSumBoxes - 1; place >= 0; --place) {
      const history::MistakeKind kind = first->kinds[place];
      if (kind == history::MistakeKind::kRight || counted[KindIndex(kind)]) continue;
      counted[KindIndex(kind)] = true;
      MistakeFigure& figure = by_kind[KindIndex(kind)];
      figure.kind = kind;
      ++(recent ? figure.recent : figure.before);
      if (recent) figure.example = MistakeExample{task.addend1, task.addend2, first->boxes, place, kind};
    }
  }
  std::vector<MistakeFigure> mistakes = by_cause;
  for (const auto& [index, figure] : by_kind) mistakes.push_back(figure);
  // Ties on both counts keep their order: causes come before kinds, and kinds follow their enum
  // order.
  std::stable_sort(mistakes.begin(), mistakes.end(), [](const MistakeFigure& a, const MistakeFigure& b) {
    return a.recent != b.recent ? a.recent > b.recent : a.before > b.before;
  });
  return mistakes;
}

PupilFigures MakeFigures(const PupilHistory& history) {
  PupilFigures figures;
  figures.pupil = history.pupil;
  figures.after_clock = history.after_clock;
  figures.going = RunStillGoing(history);
  const int64_t clock_today = history::LocalDay(history.now_ms);
  // Later than the clock's day when the last task is. The figure for today keeps the clock's day,
  // while the glance, calendar, diagnosis and mistakes use this one.
  const int64_t today = PageDay(clock_today, history.last_tasks);
  const int64_t task_on_screen = figures.going ? figures.going->task_on_screen : 0;
  figures.today = MakeToday(history.recent_tasks, clock_today, task_on_screen);
  const std::vector<DayTotals> days = DaysOf(history.quarters);
  figures.glance = MakeGlance(history, days, today, figures.going);
  figures.calendar = MakeCalendar(history.recent_tasks, today, task_on_screen);
  figures.shares = MakeShares(days, figures.shares_by_month);
  figures.diagnosis = diagnosis::Diagnose(history.diagnosis_tasks, DiagnosisMomentMs(today));
  figures.mistakes = MakeMistakes(history.recent_tasks, today, figures.diagnosis);
  const int64_t recent_from = today - kMistakeWindowDays + 1;
  figures.earlier_mistakes = EarlierThan(days, recent_from - kMistakeWindowDays, recent_from);
  figures.last_tasks = history.last_tasks;
  for (const history::RunRecord& run : history.runs) {
    if (run.score_file_read == false) figures.unread_score_runs.push_back(run.started_at);
  }
  figures.unsaved_scores = history.unsaved_scores;
  figures.chosen = CountChosen(history.practice_on, history.last_tasks);
  // The kind of mistake counted most lately, of the answers no named cause writes.
  std::optional<history::MistakeKind> most_counted;
  for (const MistakeFigure& mistake : figures.mistakes) {
    // The list is sorted by recent count, so the first match is the most frequent. Causes are
    // skipped because their `kind` is only the default value.
    if (!mistake.cause && mistake.recent > 0) {
      most_counted = mistake.kind;
      break;
    }
  }
  figures.practice = ChoosePracticeSheet(figures.diagnosis, most_counted, figures.glance.points,
                                         PracticeSeed(history.pupil, today));
  return figures;
}

}  // namespace report
