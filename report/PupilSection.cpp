// One pupil's section of the parents' page: heading, glance, the three questions, the last tasks.
#include "report/PupilSection.h"

#include <array>

#include "lesson/Ladder.h"
#include "report/DiagnosisHtml.h"
#include "report/HtmlText.h"
#include "report/PracticeSheet.h"
#include "report/PupilPicture.h"
#include "report/RussianWords.h"
#include "report/SvgCharts.h"

namespace report {
namespace {

constexpr std::array<const char*, ladder::kTopRung> kRungTasks = {
    "двузначные числа без нуля в единицах", "у первого числа есть сотни", "в единицах бывает ноль",
    "у обоих чисел есть сотни"};

std::string Cell(const std::string& text, bool number = false) {
  return number ? "<td class=\"n\">" + Html(text) + "</td>" : "<td>" + Html(text) + "</td>";
}

std::string HeaderRow(std::initializer_list<const char*> titles) {
  std::string row = "<tr>";
  for (const char* title : titles) row += "<th scope=\"col\">" + Html(title) + "</th>";
  return row + "</tr>";
}

// The chart and its numbers side by side when both are narrow (`side`), else one under the other.
std::string Figure(const std::string& caption, const std::string& chart, const std::string& table,
                   bool side = false) {
  return std::string(side ? "<figure class=\"side\">" : "<figure>") + "<figcaption>" + Html(caption) +
         "</figcaption><div class=\"chart\">" + chart + "</div><div class=\"numbers\"><table>" + table +
         "</table></div></figure>";
}

std::string Percent(int64_t part, int64_t whole) {
  return whole == 0 ? "—" : std::to_string((part * 100 + whole / 2) / whole) + "%";
}

std::string GlanceItem(const std::string& title, const std::string& value, const char* css_class = "") {
  return std::string("<div class=\"") + css_class + "\"><dt>" + Html(title) + "</dt><dd>" + Html(value) +
         "</dd></div>";
}

std::string WeekComparison(const Glance& glance) {
  std::string text = "На этой неделе " + Counted(glance.this_week, kTasks) + ", на прошлой — " +
                     std::to_string(glance.last_week);
  if (glance.this_week > glance.last_week) text += ". Больше, чем неделей раньше — так держать!";
  return text;
}

std::string RungText(const Glance& glance) {
  std::string text = "Ступень " + std::to_string(glance.rung) + " из " +
                     std::to_string(ladder::kTopRung) + ": " + kRungTasks[glance.rung - 1] + ". ";
  if (glance.points_to_next_rung == 0) return text + "Это самая высокая ступень.";
  return text + "До следующей (" + kRungTasks[glance.rung] + ") — ещё " +
         Counted(glance.points_to_next_rung, kPoints) + ".";
}

std::string Legend() {
  std::string legend = "<ul class=\"legend\">";
  for (int outcome = 0; outcome < kOutcomeCount; ++outcome) {
    legend +=
        "<li><svg viewBox=\"0 0 14 14\" aria-hidden=\"true\"><rect width=\"14\" height=\"14\" fill=\"" +
        std::string(OutcomeFill(outcome)) + "\" stroke=\"#1b1b1b\"/></svg> " +
        Html(OutcomeTitle(static_cast<history::Outcome>(outcome))) + "</li>";
  }
  return legend + "</ul>";
}

std::string ChecksText(const history::TaskRecord& task) {
  std::string text;
  for (const history::CheckRecord& check : task.checks) {
    if (!text.empty()) text += ", ";
    text += EnteredSum(check.boxes) + (check.right ? " ✓" : " ✗");
  }
  if (!task.helps.empty()) text += text.empty() ? "подсказка" : " (подсказка)";
  return text.empty() ? "—" : text;
}

std::string Heading(const PupilFigures& figures, const std::string& id) {
  std::string html = "<header class=\"pupil-head\">";
  const std::string picture = PupilPictureUri(figures.pupil);
  if (!picture.empty()) html += "<img src=\"" + picture + "\" alt=\"\">";
  html += "<div><h2 id=\"" + id + "\">" + Html(PupilHeading(figures.pupil)) + "</h2><p>";
  const Glance& glance = figures.glance;
  html += Html("В истории " + Counted(glance.tasks, kTasks) + " за " + Counted(glance.days, kDays) +
               ". Каждая задача — шаг вперёд!");
  return html + "</p></div></header>";
}

std::string NotesHtml(const PupilFigures& figures) {
  if (figures.unread_score_runs.empty()) return {};
  std::string html = "<h3>Заметки</h3><div class=\"notes\"><ul>";
  for (const int64_t started_at : figures.unread_score_runs) {
    html += "<li>" +
            Html("Занятие " + DateTime(started_at) + ": файл с очками (" + figures.pupil +
                 ".txt) не удалось прочитать, поэтому очки этого занятия в него не добавлены. "
                 "Файл оставлен как был.") +
            "</li>";
  }
  return html + "</ul></div>";
}

}  // namespace

std::string PupilSection(const PupilFigures& figures, int index) {
  const std::string id = "pupil-" + std::to_string(index);
  return "<section class=\"pupil\" aria-labelledby=\"" + id + "\">" + Heading(figures, id) +
         GlanceHtml(figures.glance, figures.pupil) + HowOftenHtml(figures) + HowWellHtml(figures) +
         MistakesHtml(figures) + LastTasksHtml(figures) + NotesHtml(figures) +
         (figures.last_tasks.empty() ? "" : PracticeSheetHtml(figures.practice, id + "-practice")) +
         "</section>";
}

std::string GlanceHtml(const Glance& glance, const std::string& pupil) {
  std::string points = std::to_string(glance.points);
  std::string html = "<h3>Коротко</h3><dl class=\"glance\">";
  html += GlanceItem("Очки в сундуке", points);
  html += GlanceItem("Всего задач", std::to_string(glance.tasks));
  html += GlanceItem("Дней с занятиями", std::to_string(glance.days));
  html += GlanceItem("На этой неделе", std::to_string(glance.this_week));
  html += GlanceItem("Неделя к неделе", WeekComparison(glance), "wide");
  html += GlanceItem("Трудность задач", RungText(glance), "wide");
  html += "</dl>";
  if (!glance.points_read) {
    html += "<p class=\"notes\">" +
            Html("Файл с очками (" + pupil +
                 ".txt) сейчас не читается; программа покажет в сундуке 0 и не изменит этот файл.") +
            "</p>";
  }
  return html;
}

std::string HowOftenHtml(const PupilFigures& figures) {
  std::string table =
      "<caption>Задачи и минуты по дням</caption>" + HeaderRow({"День", "Задач", "Минут"});
  for (const DayFigure& day : figures.calendar) {
    if (day.future) continue;
    table += "<tr>" + Cell(WeekdayDate(day.day)) + Cell(std::to_string(day.tasks), true) +
             Cell(std::to_string(day.minutes), true) + "</tr>";
  }
  int64_t minutes = 0;
  for (const DayFigure& day : figures.calendar) minutes += day.minutes;
  return "<h3>Как часто</h3>" + Figure(
                                    "Последние пять недель: чем темнее клетка, тем больше задач; внизу "
                                    "— минуты занятий (всего " +
                                        Counted(minutes, kMinutes) + ")",
                                    CalendarSvg(figures.calendar), table, true);
}

std::string HowWellHtml(const PupilFigures& figures) {
  std::string bars_table =
      "<caption>Задачи по дням</caption>" +
      HeaderRow({"День", "Верно сразу", "После ошибки", "С подсказкой", "Не решено"});
  for (const DayFigure& day : figures.calendar) {
    if (day.future || day.tasks == 0) continue;
    bars_table += "<tr>" + Cell(WeekdayDate(day.day));
    for (const int64_t count : day.by_outcome) bars_table += Cell(std::to_string(count), true);
    bars_table += "</tr>";
  }
  std::string html =
      "<h3>Как хорошо</h3>" + Figure("Задачи по дням за последние пять недель",
                                     Legend() + OutcomeBarsSvg(figures.calendar), bars_table);
  if (figures.shares.empty()) return html;
  const char* period = figures.shares_by_month ? "Месяц" : "Неделя с";
  std::string share_table =
      "<caption>Верно с первого раза</caption>" + HeaderRow({period, "Задач", "Верно сразу", "Доля"});
  for (const ShareFigure& share : figures.shares) {
    if (share.tasks == 0) continue;
    share_table +=
        "<tr>" +
        Cell(figures.shares_by_month ? MonthTitle(share.first_day) : ShortDate(share.first_day)) +
        Cell(std::to_string(share.tasks), true) + Cell(std::to_string(share.first_try), true) +
        Cell(Percent(share.first_try, share.tasks), true) + "</tr>";
  }
  return html + Figure(figures.shares_by_month ? "Доля задач, решённых верно с первого раза, по месяцам"
                                               : "Доля задач, решённых верно с первого раза, по неделям",
                       ShareLineSvg(figures.shares, figures.shares_by_month), share_table);
}

std::string MistakesHtml(const PupilFigures& figures) {
  std::string html = "<h3>Что пока получается не всегда</h3>" + FindingsHtml(figures.diagnosis);
  bool any_recent = false;
  for (const MistakeFigure& mistake : figures.mistakes) any_recent = any_recent || mistake.recent > 0;
  if (figures.mistakes.empty()) {
    return html + "<p class=\"empty\">За последние восемь недель ошибок нет — замечательно!</p>";
  }
  if (!any_recent) html += "<p class=\"good\">За последние четыре недели ни одной ошибки — отлично!</p>";
  std::string list = "<ul class=\"mistake-list\">";
  std::string table = "<caption>Ошибки в разрядах</caption>" +
                      HeaderRow({"Ошибка", "Последние 4 недели", "4 недели до этого", "Пример"});
  for (const MistakeFigure& mistake : figures.mistakes) {
    const std::string example = mistake.example ? ExampleText(*mistake.example) : "—";
    table += "<tr>" + Cell(KindTitle(mistake.kind)) + Cell(std::to_string(mistake.recent), true) +
             Cell(std::to_string(mistake.before), true) + Cell(example) + "</tr>";
    if (mistake.recent == 0) continue;
    std::string change =
        mistake.before > mistake.recent
            ? "на " + std::to_string(mistake.before - mistake.recent) + " меньше, чем раньше — хорошо!"
        : mistake.before == mistake.recent ? "столько же, сколько раньше"
                                           : "раньше было " + std::to_string(mistake.before);
    list += "<li><b>" + Html(KindTitle(mistake.kind)) + "</b>: " +
            Html(std::to_string(mistake.recent) + " (" + change + "). Например: «" + example + "».") +
            "</li>";
  }
  html += list + "</ul>";
  return html + Figure(
                    "Ошибки за последние четыре недели (сплошная полоса) и за четыре недели до них "
                    "(штриховка)",
                    MistakeBarsSvg(figures.mistakes), table);
}

std::string LastTasksHtml(const PupilFigures& figures) {
  std::string html = "<h3>Последние двадцать задач</h3>";
  if (figures.last_tasks.empty()) return html + "<p class=\"empty\">Задач пока нет.</p>";
  html += "<table class=\"last-tasks\">" + HeaderRow({"Когда", "Задача", "Что написано", "Итог"});
  for (auto task = figures.last_tasks.rbegin(); task != figures.last_tasks.rend(); ++task) {
    html += "<tr>" + Cell(DateTime(task->shown_at)) +
            Cell(std::to_string(task->addend1) + " + " + std::to_string(task->addend2) + " = " +
                 std::to_string(task->addend1 + task->addend2)) +
            Cell(ChecksText(*task)) + Cell(OutcomeTitle(task->outcome)) + "</tr>";
  }
  return html + "</table>";
}

}  // namespace report
