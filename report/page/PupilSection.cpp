// One pupil's part of the parent's page: heading, summary, glance, three questions, last tasks. The
// words are SectionWords'; this file holds the markup.
#include "report/page/PupilSection.h"

#include <array>
#include <span>
#include <string>
#include <vector>

#include "lesson/Pupils.h"
#include "report/charts/SvgCharts.h"
#include "report/markup/Markup.h"
#include "report/page/DiagnosisHtml.h"
#include "report/page/PracticeSwitchHtml.h"
#include "report/page/PupilPicture.h"
#include "report/sheet/PracticeSheetHtml.h"
#include "report/words/NextStepsWords.h"
#include "report/words/RussianWords.h"
#include "report/words/SectionWords.h"
#include "report/words/TaskText.h"

namespace report {
namespace {

namespace words = section_words;

// Every check of a task is listed on screen; in print a row keeps its first and last check and
// the number of those between, so a child pressing «ВВОД» again and again cannot push the page on.
constexpr size_t kChecksPrintedWhole = 3;

Markup Cell(const std::string& text, bool number = false) {
  return number ? "<td class=\"n\">" + Html(text) + "</td>" : "<td>" + Html(text) + "</td>";
}

template <typename Title>
Markup HeaderRow(std::span<const Title> titles) {
  Markup row("<tr>");
  for (const Title& title : titles) row += "<th scope=\"col\">" + Html(title) + "</th>";
  return row + "</tr>";
}

template <typename Title, size_t N>
Markup HeaderRow(const std::array<Title, N>& titles) {
  return HeaderRow(std::span<const Title>(titles));
}

Markup Caption(const char* caption) { return "<caption>" + Html(caption) + "</caption>"; }

// How a figure is laid out: its chart and numbers one under the other, side by side when both are
// narrow, or a chart of days or weeks that a narrow screen opens at its newest, right-hand end.
enum class FigureLayout { kBelow, kSide, kTimeline };

Markup Figure(const std::string& caption, const Markup& chart, const Markup& table,
              FigureLayout layout = FigureLayout::kBelow) {
  const Markup open = layout == FigureLayout::kSide       ? Markup("<figure class=\"side\">")
                      : layout == FigureLayout::kTimeline ? Markup("<figure class=\"timeline\">")
                                                          : Markup("<figure>");
  return open + "<figcaption>" + Html(caption) + "</figcaption><div class=\"chart\">" + chart +
         "</div><div class=\"numbers\"><table>" + table + "</table></div></figure>";
}

Markup GlanceItem(const std::string& title, const std::string& value, Literal css_class = "") {
  return Markup("<div class=\"") + css_class + "\"><dt>" + Html(title) + "</dt><dd>" + Html(value) +
         "</dd></div>";
}

Markup Legend() {
  Markup legend("<ul class=\"legend\">");
  for (int outcome = 0; outcome < kOutcomeCount; ++outcome) {
    legend +=
        "<li><svg viewBox=\"0 0 14 14\" aria-hidden=\"true\"><rect width=\"14\" height=\"14\" fill=\"" +
        Markup(OutcomeFill(outcome)) + "\" stroke=\"#1b1b1b\"/></svg> " +
        Html(OutcomeTitle(static_cast<history::Outcome>(outcome))) + "</li>";
  }
  return legend + "</ul>";
}

std::string CheckText(const history::CheckRecord& check) {
  return words::CheckText(EnteredSum(check.boxes), check.right);
}

// Markup: the checks between the first and the last are marked so that print can leave them out
// and name their number instead.
Markup ChecksHtml(const history::TaskRecord& task) {
  const std::vector<history::CheckRecord>& checks = task.checks;
  Markup html;
  if (!checks.empty()) html += Html(CheckText(checks.front()));
  std::string middle;
  for (size_t i = 1; i + 1 < checks.size(); ++i) middle += ", " + CheckText(checks[i]);
  if (checks.size() <= kChecksPrintedWhole) {
    html += Html(middle);
  } else {
    html += "<span class=\"middle-checks\">" + Html(middle) + "</span><span class=\"more-checks\">" +
            Html(words::MoreChecks(static_cast<int64_t>(checks.size()) - 2)) + "</span>";
  }
  if (checks.size() > 1) html += Html(", " + CheckText(checks.back()));
  if (!task.helps.empty()) html += Html(words::HelpMark(!html.empty()));
  return html.empty() ? Html(words::kNothing) : html;
}

Markup Heading(const PupilFigures& figures, const std::string& id) {
  Markup html("<header class=\"pupil-head\">");
  const std::string picture = PupilPictureUri(figures.pupil);
  if (!picture.empty()) html += "<img src=\"" + Html(picture) + "\" alt=\"\">";
  html += "<div><h2 id=\"" + Html(id) + "\">" + Html(PupilHeading(figures.pupil)) + "</h2><p>";
  html += Html(words::HistoryLine(figures.glance));
  return html + "</p></div></header>";
}

// On screen every run is named; on paper one sentence holds them all, so many runs cannot push the
// pupil onto a third page.
Markup NotesHtml(const PupilFigures& figures) {
  const std::vector<int64_t>& runs = figures.unread_score_runs;
  if (runs.empty() && figures.unsaved_scores.empty()) return {};
  const std::string score_file = pupils::ScoreFileOf(figures.pupil);
  Markup html = "<h3>" + Html(words::kNotesHeading) + "</h3><div class=\"notes\"><ul>";
  const Markup item = runs.size() == 1 ? Markup("<li>") : Markup("<li class=\"screen-only\">");
  for (const int64_t run : runs) html += item + Html(words::UnreadScoreNote(run, score_file)) + "</li>";
  if (runs.size() > 1) {
    html += "<li class=\"print-only\">" + Html(words::UnreadScoresInPrint(runs, score_file)) + "</li>";
  }
  // A score left unsaved is rare and asks the parent to act, so each one stands on paper too.
  for (const history::UnsavedScoreRecord& unsaved : figures.unsaved_scores) {
    html += "<li>" + Html(UnsavedScoreNote(unsaved, score_file)) + "</li>";
  }
  return html + "</ul></div>";
}

// The kinds of mistakes, counted in tasks: a list in words, then the chart and its table.
Markup MistakeKindsHtml(const PupilFigures& figures) {
  if (figures.mistakes.empty()) return "<p class=\"empty\">" + Html(words::NoMistakesAtAll()) + "</p>";
  Markup html;
  if (figures.mistakes.front().recent == 0)
    html += "<p class=\"good\">" + Html(words::NoMistakesLately()) + "</p>";
  Markup list("<ul class=\"mistake-list\">");
  Markup table = Caption(words::kMistakesCaption) + HeaderRow(words::MistakesColumns());
  for (const MistakeFigure& mistake : figures.mistakes) {
    const std::string example = mistake.example ? ExampleText(*mistake.example) : words::kNothing;
    table += "<tr>" + Cell(MistakeTitle(mistake)) + Cell(Number(mistake.recent), true) +
             Cell(Number(mistake.before), true) + Cell(example) + "</tr>";
    if (mistake.recent == 0) continue;
    list +=
        "<li><b>" + Html(MistakeTitle(mistake)) + "</b>: " +
        Html(words::MistakeLine(mistake, figures.earlier_mistakes, figures.glance.history_set_aside)) +
        "</li>";
  }
  html += list + "</ul>";
  // On paper the list above says the same, and the findings before it need the room: a pupil keeps
  // to two pages.
  return html + "<div class=\"screen-only\">" +
         Figure(words::MistakesFigureCaption(), MistakeBarsSvg(figures.mistakes), table) + "</div>";
}

}  // namespace

Markup PupilSection(const PupilFigures& figures, int index) {
  const std::string id = "pupil-" + std::to_string(index);
  return "<section class=\"pupil\" aria-labelledby=\"" + Html(id) + "\">" + Heading(figures, id) +
         SummaryHtml(figures) + GlanceHtml(figures.glance, figures.pupil) + HowOftenHtml(figures) +
         HowWellHtml(figures) + MistakesHtml(figures) + LastTasksHtml(figures) +
         PracticeSwitchHtml(figures) + NotesHtml(figures) +
         (figures.last_tasks.empty() ? Markup()
                                     : PracticeSheetHtml(figures.practice, id + "-practice")) +
         "</section>";
}

Markup SummaryHtml(const PupilFigures& figures) {
  const bool on_screen = figures.going && figures.going->task_on_screen != 0;
  std::string today = words::TodayLine(figures.today, on_screen);
  if (figures.going) today += words::RunGoingLine(*figures.going, figures.glance.points);
  Markup html =
      "<div class=\"summary\"><h3>" + Html(words::kSummaryHeading) + "</h3><p>" + Html(today) +
      "</p><p>" +
      Html(words::KeepSumsTogether(words::ThisWeekLine(figures.glance) + MainTrouble(figures))) + "</p>";
  if (figures.after_clock.tasks > 0)
    html += "<p>" + Html(words::AfterTheClockLine(figures.after_clock)) + "</p>";
  return html + "</div>";
}

Markup GlanceHtml(const Glance& glance, const std::string& pupil) {
  Markup html = "<h3>" + Html(words::kGlanceHeading) + "</h3><dl class=\"glance\">";
  html += GlanceItem(
      glance.points_from == PointsFrom::kHistory ? words::kGlancePointsOfHistory : words::kGlancePoints,
      Number(glance.points));
  html += GlanceItem(words::kGlanceTasks, Number(glance.tasks));
  html += GlanceItem(words::kGlanceDays, Number(glance.days));
  html += GlanceItem(words::kGlanceThisWeek, Number(glance.this_week.tasks));
  html += GlanceItem(words::kGlanceAgainstLastWeek, words::WeekComparison(glance), "wide");
  html += GlanceItem(words::kGlanceDifficulty, words::RungText(glance), "wide");
  html += "</dl>";
  if (glance.history_set_aside && glance.points > glance.tasks) {
    html += "<p class=\"notes\">" + Html(words::PointsBeyondTasks(glance, pupils::ScoreFileOf(pupil))) +
            "</p>";
  }
  if (glance.points_from == PointsFrom::kUnreadFile) {
    html += "<p class=\"notes\">" + Html(words::ScoreUnreadNow(pupils::ScoreFileOf(pupil))) + "</p>";
  }
  if (glance.points_from == PointsFrom::kHistory) {
    html += "<p class=\"notes\">" + Html(words::ScoreFileMissing(glance, pupils::ScoreFileOf(pupil))) +
            "</p>";
  }
  return html;
}

Markup HowOftenHtml(const PupilFigures& figures) {
  // Newest first: the table opens at today, not at five weeks of empty days before it.
  Markup table = Caption(words::kDaysCaption) + HeaderRow(words::kDaysColumns);
  int64_t minutes = 0;
  int64_t tasks = 0;
  for (auto day = figures.calendar.rbegin(); day != figures.calendar.rend(); ++day) {
    if (day->future) continue;
    table += "<tr>" + Cell(WeekdayDate(day->day)) + Cell(Number(day->tasks), true) +
             Cell(words::MinutesCell(day->minutes, day->tasks), true) + "</tr>";
    minutes += day->minutes;
    tasks += day->tasks;
  }
  return "<h3>" + Html(words::kHowOftenHeading) + "</h3>" +
         Figure(words::CalendarCaption(minutes, tasks), CalendarSvg(figures.calendar), table,
                FigureLayout::kSide);
}

Markup HowWellHtml(const PupilFigures& figures) {
  Markup bars_table = Caption(words::kOutcomesCaption) + HeaderRow(words::kOutcomesColumns);
  for (auto day = figures.calendar.rbegin(); day != figures.calendar.rend(); ++day) {
    if (day->future || day->tasks == 0) continue;
    bars_table += "<tr>" + Cell(WeekdayDate(day->day));
    for (const int64_t count : day->by_outcome) bars_table += Cell(Number(count), true);
    bars_table += "</tr>";
  }
  Markup html = "<h3>" + Html(words::kHowWellHeading) + "</h3>" +
                Figure(words::OutcomesFigureCaption(), Legend() + OutcomeBarsSvg(figures.calendar),
                       bars_table, FigureLayout::kTimeline);
  if (figures.shares.empty()) return html;
  Markup share_table =
      Caption(words::kSharesCaption) + HeaderRow(words::SharesColumns(figures.shares_by_month));
  for (auto share = figures.shares.rbegin(); share != figures.shares.rend(); ++share) {
    if (share->tasks == 0) continue;
    share_table +=
        "<tr>" +
        Cell(figures.shares_by_month ? MonthTitle(share->first_day) : ShortDate(share->first_day)) +
        Cell(Number(share->tasks), true) + Cell(Number(share->checked), true) +
        Cell(Number(share->first_try), true) + Cell(words::FirstTryShare(*share), true) + "</tr>";
  }
  return html + Figure(words::SharesFigureCaption(figures.shares_by_month),
                       ShareLineSvg(figures.shares, figures.shares_by_month), share_table,
                       FigureLayout::kTimeline);
}

// Each part of the section stands alone, so another can be placed before the kinds.
Markup MistakesHtml(const PupilFigures& figures) {
  return "<h3>" + Html(words::kMistakesHeading) + "</h3>" + FindingsHtml(figures.diagnosis) +
         MistakeKindsHtml(figures);
}

Markup LastTasksHtml(const PupilFigures& figures) {
  Markup html = "<h3>" + Html(words::LastTasksHeading()) + "</h3>";
  if (figures.last_tasks.empty())
    return html + "<p class=\"empty\">" + Html(words::kNoTasksYet) + "</p>";
  html += "<div class=\"scroll\"><table class=\"last-tasks\">" + HeaderRow(words::kLastTasksColumns);
  const int64_t on_screen = figures.going ? figures.going->task_on_screen : 0;
  for (auto task = figures.last_tasks.rbegin(); task != figures.last_tasks.rend(); ++task) {
    const bool solving = on_screen != 0 && task->id == on_screen;
    html +=
        "<tr>" + Cell(DateTime(task->shown_at)) + "<td class=\"sum\">" +
        Html(Sum(task->addend1, task->addend2) + " = " + Plain(int64_t{task->addend1} + task->addend2)) +
        "</td><td>" + ChecksHtml(*task) + "</td>" +
        Cell(solving ? words::kTaskOnScreen : OutcomeTitle(task->outcome)) + "</tr>";
  }
  return html + "</table></div>";
}

}  // namespace report
