// One pupil's part of the parents' page: heading, summary, glance, three questions, last tasks.
#include "report/PupilSection.h"

#include <array>

#include "lesson/Ladder.h"
#include "lesson/Pupils.h"
#include "report/DiagnosisHtml.h"
#include "report/DiagnosisWords.h"
#include "report/Markup.h"
#include "report/NextStepsWords.h"
#include "report/PracticeSheet.h"
#include "report/PupilPicture.h"
#include "report/RussianWords.h"
#include "report/SvgCharts.h"

namespace report {
namespace {

// As the lesson draws them: a tens digit may be 0, so a one-digit number comes on every rung
// (46 + 6), and a hundreds digit may be 0 too.
constexpr std::array<const char*, ladder::kTopRung> kRungTasks = {
    "однозначные и двузначные числа без нуля в единицах", "первое число бывает трёхзначным",
    "в единицах бывает ноль", "оба числа бывают трёхзначными"};

// Every check of a task is listed on screen; in print a row keeps its first and last check and
// the number of those between, so a child pressing «ВВОД» again and again cannot push the page on.
constexpr size_t kChecksPrintedWhole = 3;
// Later notes stay on screen, and NotesHtml replaces them in print by a line with their number.
constexpr size_t kNotesPrinted = 3;

// The text is escaped here, so callers pass it plain. Content that is already markup must be put
// into its own cell, as LastTasksHtml does with the checks.
Markup Cell(const std::string& text, bool number = false) {
  return number ? "<td class=\"n\">" + Html(text) + "</td>" : "<td>" + Html(text) + "</td>";
}

Markup HeaderRow(std::initializer_list<const char*> titles) {
  Markup row("<tr>");
  for (const char* title : titles) row += "<th scope=\"col\">" + Html(title) + "</th>";
  return row + "</tr>";
}

// The chart and its numbers side by side when both are narrow (`side`), else one under the other.
Markup Figure(const std::string& caption, const Markup& chart, const Markup& table, bool side = false) {
  return (side ? Markup("<figure class=\"side\">") : Markup("<figure>")) + "<figcaption>" +
         Html(caption) + "</figcaption><div class=\"chart\">" + chart +
         "</div><div class=\"numbers\"><table>" + table + "</table></div></figure>";
}

// Rounds to the nearest whole per cent: 1 of 8 gives (100 + 4) / 8 = 13. A whole of 0 gives a dash
// without a percent sign, and no division takes place.
std::string Percent(int64_t part, int64_t whole) {
  return whole == 0 ? "—" : std::to_string((part * 100 + whole / 2) / whole) + "%";
}

// The title and the value are escaped, but the class goes in as it stands, which is why it is a
// Literal and not a string.
Markup GlanceItem(const std::string& title, const std::string& value, Literal css_class = "") {
  return Markup("<div class=\"") + css_class + "\"><dt>" + Html(title) + "</dt><dd>" + Html(value) +
         "</dd></div>";
}

std::string WeekComparison(const Glance& glance) {
  const std::string now = "С понедельника " + Counted(glance.this_week.tasks, kTasks);
  // Both cases without earlier practice return here, so last week's count is named only when there
  // was practice to compare with.
  switch (glance.earlier_week) {
    case EarlierPeriod::kNoPracticeAtAll:
      return now + "; раньше занятий не было.";
    case EarlierPeriod::kNoPracticeInIt:
      return now + "; в те же дни прошлой недели занятий не было.";
    case EarlierPeriod::kPractised:
      break;
  }
  std::string text = now + ", в те же дни прошлой недели — " + Number(glance.last_week.tasks) + ".";
  // Only a rise is remarked on; for an equal or smaller count the two numbers stand without
  // comment.
  if (glance.this_week.tasks > glance.last_week.tasks) text += " Больше, чем тогда, — так держать!";
  return text;
}

std::string RungText(const Glance& glance) {
  // Rungs count from 1 and the array from 0, so the present rung's words are at rung - 1 and the
  // next rung's at rung. A rung outside 1..kTopRung would read outside the array.
  std::string text = "Ступень " + std::to_string(glance.rung) + " из " +
                     std::to_string(ladder::kTopRung) + ": " + kRungTasks[glance.rung - 1] + ". ";
  // This must return before the next rung is looked up: on the top rung the index below would be
  // one past the end of kRungTasks. It therefore needs the points to the next rung to be 0 there.
  if (glance.points_to_next_rung == 0) return text + "Это самая высокая ступень.";
  return text + "До следующей (" + kRungTasks[glance.rung] + ") — ещё " +
         Counted(glance.points_to_next_rung, kPoints) + ".";
}

Markup Legend() {
  Markup legend("<ul class=\"legend\">");
  // The loop number is used both for the fill and, cast to Outcome, for the title, so the outcomes
  // must be numbered from 0 without gaps. The swatch is hidden from screen readers because the
  // title beside it says the same.
  for (int outcome = 0; outcome < kOutcomeCount; ++outcome) {
    legend +=
        "<li><svg viewBox=\"0 0 14 14\" aria-hidden=\"true\"><rect width=\"14\" height=\"14\" fill=\"" +
        Markup(OutcomeFill(outcome)) + "\" stroke=\"#1b1b1b\"/></svg> " +
        Html(OutcomeTitle(static_cast<history::Outcome>(outcome))) + "</li>";
  }
  return legend + "</ul>";
}

std::string CheckText(const history::CheckRecord& check) {
  // A check with nothing entered is written as a word; otherwise its mark would stand alone and
  // look like a piece of its neighbour.
  const std::string entered = EnteredSum(check.boxes);
  return (entered.empty() ? "пусто" : entered) + (check.right ? " ✓" : " ✗");
}

// Markup: the checks between the first and the last are marked so that print can leave them out
// and name their number instead.
Markup ChecksHtml(const history::TaskRecord& task) {
  const std::vector<history::CheckRecord>& checks = task.checks;
  Markup html;
  // With a single check the first is also the last. It is written here, and the size test further
  // down keeps it from appearing twice.
  if (!checks.empty()) html += Html(CheckText(checks.front()));
  std::string middle;
  // Written as i + 1 < size because size - 1 would wrap round to a huge number for a task without
  // checks.
  for (size_t i = 1; i + 1 < checks.size(); ++i) middle += ", " + CheckText(checks[i]);
  // Two or three checks are written out whole. With five, the three in the middle go into one span
  // and "ещё 3" into another, and the style sheet can show one or the other; the first and last
  // checks stand outside both.
  if (checks.size() <= kChecksPrintedWhole) {
    html += Html(middle);
  } else {
    html += "<span class=\"middle-checks\">" + Html(middle) + "</span><span class=\"more-checks\">" +
            Html(", … ещё " + Counted(static_cast<int64_t>(checks.size()) - 2, kAttempts) + " …") +
            "</span>";
  }
  if (checks.size() > 1) html += Html(", " + CheckText(checks.back()));
  // Help stands in brackets after the checks, or as a word of its own when there are none. With
  // neither checks nor help the cell gets a dash.
  if (!task.helps.empty()) html += Html(html.empty() ? "подсказка" : " (подсказка)");
  return html.empty() ? Html("—") : html;
}

// The share right at the first try on the same days of last week, or why there is none.
std::string EarlierShare(const Glance& glance) {
  // The same cases as in WeekComparison, worded to fit inside the brackets of the summary. The
  // share is worked out only for a week with practice.
  switch (glance.earlier_week) {
    case EarlierPeriod::kNoPracticeAtAll:
      return "раньше занятий не было";
    case EarlierPeriod::kNoPracticeInIt:
      return "в те же дни прошлой недели занятий не было";
    case EarlierPeriod::kPractised:
      break;
  }
  return "в те же дни прошлой недели — " + Percent(glance.last_week.first_try, glance.last_week.tasks);
}

// The kinds' titles begin a line; inside a sentence their first letter is small.
std::string Lowercase(const std::string& title) {
  // A Cyrillic letter takes two bytes in UTF-8, so a bytewise tolower cannot change it; the whole
  // letter is replaced instead. A title that begins with a capital not listed here comes back
  // unchanged, so a new title may need its letter added.
  static constexpr std::array<std::pair<const char*, const char*>, 6> kCapitals = {
      {{"З", "з"}, {"Л", "л"}, {"П", "п"}, {"Д", "д"}, {"Н", "н"}, {"С", "с"}}};
  for (const auto& [upper, lower] : kCapitals) {
    if (title.starts_with(upper)) return lower + title.substr(std::string_view(upper).size());
  }
  return title;
}

Markup Heading(const PupilFigures& figures, const std::string& id) {
  Markup html("<header class=\"pupil-head\">");
  const std::string picture = PupilPictureUri(figures.pupil);
  // Without a picture the image is left out altogether. The alt text is empty because the heading
  // beside it already names the pupil.
  if (!picture.empty()) html += "<img src=\"" + Html(picture) + "\" alt=\"\">";
  html += "<div><h2 id=\"" + Html(id) + "\">" + Html(PupilHeading(figures.pupil)) + "</h2><p>";
  const Glance& glance = figures.glance;
  html += Html("В истории " + Counted(glance.tasks, kTasks) + " за " + Counted(glance.days, kDays) +
               ". Каждая задача — шаг вперёд!");
  return html + "</p></div></header>";
}

Markup NotesHtml(const PupilFigures& figures) {
  // Nothing to report gives empty markup, so the section gets no heading with an empty list under
  // it.
  if (figures.unread_score_runs.empty()) return {};
  const std::vector<int64_t>& runs = figures.unread_score_runs;
  Markup html("<h3>Заметки</h3><div class=\"notes\"><ul>");
  const std::string score_file = pupils::ScoreFileOf(figures.pupil);
  for (size_t i = 0; i < runs.size(); ++i) {
    // Like a row's checks, the notes are all on screen but only the first few in print.
    html += i < kNotesPrinted ? Markup("<li>") : Markup("<li class=\"screen-only\">");
    html += Html("Занятие " + DateTime(runs[i]) + ": файл с очками (" + score_file +
                 ") не удалось прочитать, поэтому очки этого занятия в него не добавлены. "
                 "Файл оставлен как был.") +
            "</li>";
  }
  // With five runs the first three are printed, the other two are marked for the screen only, and
  // this line, marked for print only, says that there are two more.
  if (runs.size() > kNotesPrinted) {
    html += "<li class=\"print-only\">" +
            Html("И ещё " +
                 Counted(static_cast<int64_t>(runs.size() - kNotesPrinted),
                         {"такое занятие", "таких занятия", "таких занятий"}) +
                 " — все они перечислены на странице на экране.") +
            "</li>";
  }
  return html + "</ul></div>";
}

// How the answers with this kind in the last four weeks compare with the four weeks before.
std::string MistakeChange(const MistakeFigure& mistake, EarlierPeriod earlier) {
  // The earlier count means something only if there was practice in those weeks; without it a 0
  // would look like four weeks free of mistakes, so both cases say so instead.
  switch (earlier) {
    case EarlierPeriod::kNoPracticeAtAll:
      return "раньше занятий не было";
    case EarlierPeriod::kNoPracticeInIt:
      return "в четыре недели до этого занятий не было";
    case EarlierPeriod::kPractised:
      break;
  }
  // Counts answers, not tasks. With 7 before and 4 now the text says 3 fewer and praises it; a
  // rise gives only the earlier number, without the word "more".
  if (mistake.before > mistake.recent)
    return "на " + Number(mistake.before - mistake.recent) +
           " меньше, чем за четыре недели до этого — хорошо!";
  if (mistake.before == mistake.recent) return "столько же, сколько за четыре недели до этого";
  return "за четыре недели до этого — " + Number(mistake.before);
}

// The kinds of mistakes, counted in answers: a list in words, then the chart and its table.
Markup MistakeKindsHtml(const PupilFigures& figures) {
  // An empty list means no mistakes in the whole eight weeks, so neither the list nor the chart is
  // made.
  if (figures.mistakes.empty())
    return Markup("<p class=\"empty\">За последние восемь недель ошибок нет — замечательно!</p>");
  Markup html;
  // Looking at the first entry alone is enough only while the mistakes are ordered by their recent
  // count, largest first. MainTrouble depends on the same order.
  if (figures.mistakes.front().recent == 0)
    html += "<p class=\"good\">За последние четыре недели ни одной ошибки — отлично!</p>";
  Markup list("<ul class=\"mistake-list\">");
  Markup table = "<caption>Ответы с ошибкой: каждая проверка ответа считается один раз</caption>" +
                 HeaderRow({"Ошибка", "Последние 4 недели", "4 недели до этого", "Пример"});
  for (const MistakeFigure& mistake : figures.mistakes) {
    const std::string example = mistake.example ? ExampleText(*mistake.example) : "—";
    table += "<tr>" + Cell(KindTitle(mistake.kind)) + Cell(Number(mistake.recent), true) +
             Cell(Number(mistake.before), true) + Cell(example) + "</tr>";
    // The table row is already made at this point, so a kind seen only in the earlier four weeks
    // stays in the table and is left out of the list, which speaks of the recent weeks.
    if (mistake.recent == 0) continue;
    list += "<li><b>" + Html(KindTitle(mistake.kind)) + "</b>: " +
            Html(Counted(mistake.recent, kAnswers) + " за четыре недели (" +
                 MistakeChange(mistake, figures.earlier_mistakes) + "). Например: «" + example + "».") +
            "</li>";
  }
  html += list + "</ul>";
  // On paper the list above says the same, and the findings before it need the room: a pupil keeps
  // to two pages.
  return html + "<div class=\"screen-only\">" +
         Figure(
             "Ответы с ошибкой за последние четыре недели (сплошная полоса) и за четыре недели до них "
             "(штриховка)",
             MistakeBarsSvg(figures.mistakes), table) +
         "</div>";
}

}  // namespace

Markup PupilSection(const PupilFigures& figures, int index) {
  // The index keeps ids apart when several pupils share a page. The same id goes to the heading
  // and to aria-labelledby, and the practice sheet adds its own ending, as in "pupil-0-practice".
  const std::string id = "pupil-" + std::to_string(index);
  return "<section class=\"pupil\" aria-labelledby=\"" + Html(id) + "\">" + Heading(figures, id) +
         SummaryHtml(figures) + GlanceHtml(figures.glance, figures.pupil) + HowOftenHtml(figures) +
         HowWellHtml(figures) + MistakesHtml(figures) + LastTasksHtml(figures) + NotesHtml(figures) +
         (figures.last_tasks.empty() ? Markup()
                                     : PracticeSheetHtml(figures.practice, id + "-practice")) +
         "</section>";
}

Markup SummaryHtml(const PupilFigures& figures) {
  const Glance& glance = figures.glance;
  std::string text;
  // A week without tasks gets a sentence of its own, since a share of 0 tasks would only be a
  // dash. The main trouble still follows, because it covers four weeks and not one.
  if (glance.this_week.tasks == 0) {
    text = "На этой неделе занятий пока не было. ";
  } else {
    text = "На этой неделе " + Counted(glance.this_week.tasks, kTasks) + " за " +
           Counted(glance.this_week.days, kDays) + ", верно с первого раза " +
           Percent(glance.this_week.first_try, glance.this_week.tasks) + " (" + EarlierShare(glance) +
           "). ";
  }
  // MainTrouble gives plain text, which is escaped here together with the first sentence; escaping
  // it there as well would show entities to the reader.
  return "<div class=\"summary\"><h3>За полминуты</h3><p>" + Html(text + MainTrouble(figures)) +
         "</p></div>";
}

namespace {

// "; например, 57 + 67 → 114 вместо 124": one of the child's own answers behind a finding.
std::string FindingExample(const std::vector<diagnosis::AnswerExample>& examples) {
  // The text brings its own "; " so that it can be appended to a sentence directly. Without an
  // example it is empty and the sentence closes as usual.
  if (examples.empty()) return "";
  const diagnosis::AnswerExample& example = examples.front();
  const std::string entered = EnteredSum(example.boxes);
  return "; например, " + std::to_string(example.first) + " + " + std::to_string(example.second) +
         " → " + (entered.empty() ? "пусто" : entered) + " вместо " +
         std::to_string(example.first + example.second);
}

}  // namespace

std::string MainTrouble(const PupilFigures& figures) {
  // This test comes first, so a diagnosis is named only when there were mistakes in the last four
  // weeks. It also guarantees that the list is not empty when its first entry is read further
  // down.
  if (figures.mistakes.empty() || figures.mistakes.front().recent == 0)
    return "За последние четыре недели ошибок нет.";
  // A cause named by the diagnosis says more than the most frequent kind of mistake; too early to
  // name one, the page says so and names nothing in its place.
  const diagnosis::Diagnosis& diagnosis = figures.diagnosis;
  // The procedure and the first fact are read without a test, so a verdict of kProcedure must come
  // with a procedure and kFacts with at least one fact. These cases and kTooFewAnswers return; the
  // other two leave the switch and go on to the most frequent kind of mistake.
  switch (diagnosis.verdict) {
    case diagnosis::Verdict::kProcedure:
      return "Главная трудность — " + Lowercase(FindingSentence(*diagnosis.procedure)) +
             FindingExample(diagnosis.procedure->examples) + ".";
    case diagnosis::Verdict::kFacts:
      return "Главная трудность — пока не выучено сложение " + FactSentence(diagnosis.facts.front()) +
             FindingExample(diagnosis.facts.front().examples) + ".";
    case diagnosis::Verdict::kTooFewAnswers:
      return diagnosis.where ? WhereSummary(*diagnosis.where) : TooFewSentence(diagnosis);
    case diagnosis::Verdict::kSlips:
    case diagnosis::Verdict::kNoMistakes:
      break;
  }
  const MistakeFigure& main = figures.mistakes.front();
  // Both wordings name the same kind and count. For slips the text first says that there is no
  // system behind them, so that the kind named does not read as a gap in understanding.
  std::string text = diagnosis.slips()
                         ? "Ошибки без системы — это описки, а не пробел в понимании; чаще других — " +
                               Lowercase(KindTitle(main.kind)) + " (" + Counted(main.recent, kAnswers) +
                               " за четыре недели)"
                         : "Чаще всего трудно: " + Lowercase(KindTitle(main.kind)) + " — " +
                               Counted(main.recent, kAnswers) + " за четыре недели";
  if (main.example) text += ", например «" + ExampleText(*main.example) + "»";
  return text + ".";
}

Markup GlanceHtml(const Glance& glance, const std::string& pupil) {
  Markup html("<h3>Коротко</h3><dl class=\"glance\">");
  html += GlanceItem("Очки в сундуке", Number(glance.points));
  html += GlanceItem("Всего задач", Number(glance.tasks));
  html += GlanceItem("Дней с занятиями", Number(glance.days));
  html += GlanceItem("На этой неделе", Number(glance.this_week.tasks));
  html += GlanceItem("С прошлой неделей", WeekComparison(glance), "wide");
  html += GlanceItem("Трудность задач", RungText(glance), "wide");
  html += "</dl>";
  // If the score file could not be read, the points shown above are not what the file holds, so a
  // note under the list explains it.
  if (!glance.points_read) {
    html += "<p class=\"notes\">" +
            Html("Файл с очками (" + pupils::ScoreFileOf(pupil) +
                 ") сейчас не читается; программа покажет в сундуке 0 и не изменит этот файл.") +
            "</p>";
  }
  return html;
}

Markup HowOftenHtml(const PupilFigures& figures) {
  Markup table = "<caption>Задачи и минуты по дням</caption>" + HeaderRow({"День", "Задач", "Минут"});
  for (const DayFigure& day : figures.calendar) {
    // Days still to come are left out of the table, while the chart below receives the calendar
    // whole, with them in it.
    if (day.future) continue;
    table += "<tr>" + Cell(WeekdayDate(day.day)) + Cell(Number(day.tasks), true) +
             Cell(day.tasks > 0 && day.minutes == 0 ? "<1" : Number(day.minutes), true) + "</tr>";
  }
  int64_t minutes = 0;
  for (const DayFigure& day : figures.calendar) minutes += day.minutes;
  return "<h3>Как часто</h3>" + Figure(
                                    "Последние пять недель: чем темнее клетка, тем больше задач; внизу "
                                    "— минуты занятий (всего " +
                                        Counted(minutes, kMinutes) + ")",
                                    CalendarSvg(figures.calendar), table, true);
}

Markup HowWellHtml(const PupilFigures& figures) {
  Markup bars_table = "<caption>Задачи по дням</caption>" +
                      HeaderRow({"День", "Верно сразу", "После ошибки", "С подсказкой", "Не решено"});
  for (const DayFigure& day : figures.calendar) {
    // Days without tasks get no row here, unlike in the table of HowOftenHtml, where they appear
    // with zeros.
    if (day.future || day.tasks == 0) continue;
    bars_table += "<tr>" + Cell(WeekdayDate(day.day));
    // The counts go into the columns in the order they are stored, so by_outcome must keep the
    // order of the four titles above: right at once, after a mistake, with help, not solved.
    for (const int64_t count : day.by_outcome) bars_table += Cell(Number(count), true);
    bars_table += "</tr>";
  }
  Markup html = "<h3>Как хорошо</h3>" + Figure("Задачи по дням за последние пять недель",
                                               Legend() + OutcomeBarsSvg(figures.calendar), bars_table);
  // Without shares the section ends after the bars, and no empty line chart is drawn.
  if (figures.shares.empty()) return html;
  const char* period = figures.shares_by_month ? "Месяц" : "Неделя с";
  Markup share_table =
      "<caption>Верно с первого раза</caption>" + HeaderRow({period, "Задач", "Верно сразу", "Доля"});
  for (const ShareFigure& share : figures.shares) {
    // A period without tasks has no share and gets no row; the chart still receives it with the
    // rest.
    if (share.tasks == 0) continue;
    share_table +=
        "<tr>" +
        Cell(figures.shares_by_month ? MonthTitle(share.first_day) : ShortDate(share.first_day)) +
        Cell(Number(share.tasks), true) + Cell(Number(share.first_try), true) +
        Cell(Percent(share.first_try, share.tasks), true) + "</tr>";
  }
  return html + Figure(figures.shares_by_month ? "Доля задач, решённых верно с первого раза, по месяцам"
                                               : "Доля задач, решённых верно с первого раза, по неделям",
                       ShareLineSvg(figures.shares, figures.shares_by_month), share_table);
}

// Each part of the section stands alone, so another can be placed before the kinds.
Markup MistakesHtml(const PupilFigures& figures) {
  // The findings stand before the counted kinds: first the causes, then the numbers.
  return "<h3>Что пока получается не всегда</h3>" + FindingsHtml(figures.diagnosis) +
         MistakeKindsHtml(figures);
}

Markup LastTasksHtml(const PupilFigures& figures) {
  Markup html("<h3>Последние двадцать задач</h3>");
  if (figures.last_tasks.empty()) return html + "<p class=\"empty\">Задач пока нет.</p>";
  html += "<div class=\"scroll\"><table class=\"last-tasks\">" +
          HeaderRow({"Когда", "Задача", "Что написано", "Итог"});
  // Walked backwards, so the last element of last_tasks becomes the top row.
  for (auto task = figures.last_tasks.rbegin(); task != figures.last_tasks.rend(); ++task) {
    // The checks are markup already and are put into a cell by hand, because Cell would escape
    // their spans and show the tags as text.
    html += "<tr>" + Cell(DateTime(task->shown_at)) +
            Cell(std::to_string(task->addend1) + " + " + std::to_string(task->addend2) + " = " +
                 std::to_string(task->addend1 + task->addend2)) +
            "<td>" + ChecksHtml(*task) + "</td>" + Cell(OutcomeTitle(task->outcome)) + "</tr>";
  }
  return html + "</table></div>";
}

}  // namespace report
