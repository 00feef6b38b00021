// The page's arithmetic: pure functions of the query results and of today's date.
#include "report/figures/PupilFigures.h"

#include <algorithm>
#include <array>
#include <map>

#include "history/LocalCalendar.h"
#include "lesson/Ladder.h"
#include "report/figures/DiagnosisInput.h"

namespace report {
namespace {

constexpr int kDaysInYear = 365;

// The days in [from, to).
PeriodTotals TotalsOf(const std::vector<DayTotals>& days, int64_t from, int64_t to) {
  PeriodTotals totals;
  for (const DayTotals& day : days) {
    if (day.day < from || day.day >= to) continue;
    totals.tasks += day.tasks;
    totals.first_try += day.first_try;
    ++totals.days;
  }
  return totals;
}

void AddEventTimes(const history::TaskRecord& task, std::vector<int64_t>& times) {
  times.push_back(task.shown_at);
  if (task.ended_at) times.push_back(*task.ended_at);
  for (const history::CheckRecord& check : task.checks) times.push_back(check.at);
  for (const int64_t help : task.helps) times.push_back(help);
}

int64_t MinutesOf(std::vector<int64_t>& times) {
  std::sort(times.begin(), times.end());
  return RoundedMinutes(history::PractisedMs(times));
}

constexpr int KindIndex(history::MistakeKind kind) { return static_cast<int>(kind); }
constexpr int kKindCount = KindIndex(history::MistakeKind::kWrongDigit) + 1;

// The child's own first try at the task: the later checks follow the error sound and would count one
// stuck task many times, and a check after «ПОМОЩЬ» copies the sum that was shown.
const history::CheckRecord* OwnFirstAnswer(const history::TaskRecord& task) {
  if (task.checks.empty()) return nullptr;
  const int64_t at = task.checks.front().at;
  const bool helped =
      std::any_of(task.helps.begin(), task.helps.end(), [at](int64_t help) { return help <= at; });
  return helped ? nullptr : &task.checks.front();
}

}  // namespace

int64_t RoundedMinutes(int64_t ms) { return (ms + 30000) / 60000; }

EarlierPeriod EarlierThan(const std::vector<DayTotals>& days, int64_t compared_from, int64_t from) {
  if (days.empty() || days.front().day >= from) return EarlierPeriod::kNoPracticeAtAll;
  return TotalsOf(days, compared_from, from).tasks > 0 ? EarlierPeriod::kPractised
                                                       : EarlierPeriod::kNoPracticeInIt;
}

std::vector<DayTotals> DaysOf(const std::vector<history::QuarterCounts>& quarters) {
  std::vector<DayTotals> days;
  for (const history::QuarterCounts& quarter : quarters) {
    const int64_t day = history::LocalDay(quarter.start_ms);
    if (days.empty() || days.back().day != day) days.push_back({day, 0, 0});
    days.back().tasks += quarter.tasks;
    days.back().first_try += quarter.first_try;
  }
  return days;
}

Glance MakeGlance(const PupilHistory& history, const std::vector<DayTotals>& days, int64_t today) {
  Glance glance;
  glance.points_read = history.score.found != storage::ScoreFileFound::kUnreadable;
  glance.points = glance.points_read ? history.score.points : 0;
  for (const DayTotals& day : days) glance.tasks += day.tasks;
  glance.days = static_cast<int64_t>(days.size());
  const int64_t monday = history::MondayOf(today);
  glance.this_week = TotalsOf(days, monday, today + 1);
  glance.last_week = TotalsOf(days, monday - 7, today - 7 + 1);
  glance.earlier_week = EarlierThan(days, monday - 7, today - 7 + 1);
  glance.rung = ladder::Rung(glance.points);
  glance.points_to_next_rung = ladder::PointsToNextRung(glance.points);
  return glance;
}

std::vector<DayFigure> MakeCalendar(const std::vector<history::TaskRecord>& tasks, int64_t today) {
  const int64_t first = history::MondayOf(today) - 7 * (kCalendarWeeks - 1);
  std::vector<DayFigure> calendar(7 * kCalendarWeeks);
  std::vector<std::vector<int64_t>> times(calendar.size());
  for (size_t i = 0; i < calendar.size(); ++i) {
    calendar[i].day = first + static_cast<int64_t>(i);
    calendar[i].future = calendar[i].day > today;
  }
  for (const history::TaskRecord& task : tasks) {
    const int64_t index = history::LocalDay(task.shown_at) - first;
    if (index < 0 || index >= static_cast<int64_t>(calendar.size())) continue;
    DayFigure& day = calendar[index];
    ++day.tasks;
    ++day.by_outcome[static_cast<int>(task.outcome)];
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
    shares.push_back({first_day_of(period), 0, 0});
  for (const DayTotals& day : days) {
    ShareFigure& share = shares[period_of(day.day) - first_period];
    share.tasks += day.tasks;
    share.first_try += day.first_try;
  }
  return shares;
}

std::vector<MistakeFigure> MakeMistakes(const std::vector<history::TaskRecord>& tasks, int64_t today) {
  const int64_t recent_from = today - kMistakeWindowDays + 1;
  const int64_t before_from = recent_from - kMistakeWindowDays;
  std::map<int, MistakeFigure> by_kind;
  for (const history::TaskRecord& task : tasks) {
    const int64_t day = history::LocalDay(task.shown_at);
    if (day < before_from || day > today) continue;
    const history::CheckRecord* first = OwnFirstAnswer(task);
    if (first == nullptr) continue;
    const bool recent = day >= recent_from;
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
  std::vector<MistakeFigure> mistakes;
  for (const auto& [index, figure] : by_kind) mistakes.push_back(figure);
  std::stable_sort(mistakes.begin(), mistakes.end(), [](const MistakeFigure& a, const MistakeFigure& b) {
    return a.recent != b.recent ? a.recent > b.recent : a.before > b.before;
  });
  return mistakes;
}

PupilFigures MakeFigures(const PupilHistory& history, int64_t today) {
  PupilFigures figures;
  figures.pupil = history.pupil;
  const std::vector<DayTotals> days = DaysOf(history.quarters);
  figures.glance = MakeGlance(history, days, today);
  figures.calendar = MakeCalendar(history.recent_tasks, today);
  figures.shares = MakeShares(days, figures.shares_by_month);
  figures.mistakes = MakeMistakes(history.recent_tasks, today);
  const int64_t recent_from = today - kMistakeWindowDays + 1;
  figures.earlier_mistakes = EarlierThan(days, recent_from - kMistakeWindowDays, recent_from);
  figures.last_tasks = history.last_tasks;
  for (const history::RunRecord& run : history.runs) {
    if (run.score_file_read == false) figures.unread_score_runs.push_back(run.started_at);
  }
  figures.unsaved_scores = history.unsaved_scores;
  figures.diagnosis = diagnosis::Diagnose(history.diagnosis_tasks, DiagnosisMomentMs(today));
  const int32_t score = history.last_tasks.empty() ? 0 : history.last_tasks.back().score;
  const auto most_counted = figures.mistakes.empty() || figures.mistakes.front().recent == 0
                                ? std::nullopt
                                : std::optional(figures.mistakes.front().kind);
  figures.practice =
      ChoosePracticeSheet(figures.diagnosis, most_counted, score, PracticeSeed(history.pupil, today));
  return figures;
}

}  // namespace report
