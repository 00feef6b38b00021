// The sheet's markup. The numbers are part of each task, not list markers, so no margin can cut
// them off; each answer keeps to one line.
#include "report/sheet/PracticeSheetHtml.h"

#include <string>

#include "report/markup/TaskKey.h"
#include "report/sheet/PracticeColumnHtml.h"
#include "report/sheet/PracticeExampleWords.h"

namespace report {
namespace {

// Builds the sheet's section as one Markup value from four helpers, joined in reading order: name
// and date, example, tasks, answers. Tasks and answers number the same vector by index, so answer
// 5 belongs to task 5 as long as both get the list in the same order. The class names are the
// hooks of kPracticeSheetStyle, so a renamed class has to change there too.
Markup WhoAndWhen() {
  return Markup(
      "<p class=\"practice-who\"><span>Имя <span class=\"write-here\"></span></span>"
      "<span>Дата <span class=\"write-here\"></span></span></p>");
}

// The solved column and the spoken steps come from the same task, so they cannot disagree. The
// steps run units first, one item per digit of the sum: 7 + 8 gives two, the second holding only
// the carried 1. The key sits in data-example, not data-practice, so a search for data-practice
// finds the tasks alone.
Markup ExampleHtml(const PracticeTask& task) {
  Markup steps;
  for (const std::string& step : ExampleSteps(task)) steps += "<li>" + Html(step) + "</li>";
  return "<div class=\"practice-example\" data-example=\"" + TaskKey(task.first, task.second) +
         "\"><div class=\"example-column\"><p>Образец</p>" + SolvedColumnHtml(task) +
         "</div><ul class=\"example-steps\">" + steps + "</ul></div>";
}

Markup TasksHtml(const std::vector<PracticeTask>& tasks) {
  Markup list("<ol class=\"practice-tasks\">");
  for (size_t index = 0; index < tasks.size(); ++index) {
    // The number is index + 1, written as text because the style turns the list's own markers off.
    list += "<li data-practice=\"" + TaskKey(tasks[index].first, tasks[index].second) +
            "\"><span class=\"task-number\">" + Markup::Integer(static_cast<int64_t>(index + 1)) +
            ".</span>" + PracticeColumnHtml(tasks[index]) + "</li>";
  }
  return list + "</ol>";
}

// Each sum is worked out here from the addends, as a task stores no answer; 888 + 888 = 1776 is
// the widest.
Markup AnswersHtml(const std::vector<PracticeTask>& tasks) {
  Markup list(
      "<div class=\"answer-strip\"><p class=\"cut-line\"><span>✂ отрезать</span></p>"
      "<p class=\"answers-title\">Ответы (для взрослого)</p><ol class=\"answer-list\">");
  for (size_t index = 0; index < tasks.size(); ++index) {
    list += "<li>" + Markup::Integer(static_cast<int64_t>(index + 1)) + ") " +
            Markup::Integer(tasks[index].first + tasks[index].second) + "</li>";
  }
  return list + "</ol></div>";
}

}  // namespace

// `id` is written twice, on the heading and in aria-labelledby, which names the section by that
// heading; it must therefore be unique on the page.
Markup PracticeSheetHtml(const PracticeSheet& sheet, const std::string& id) {
  return "<section class=\"practice-page\" aria-labelledby=\"" + Html(id) + "\"><h3 id=\"" + Html(id) +
         "\">" + Html("Листок для занятий") + "</h3>" + WhoAndWhen() + ExampleHtml(sheet.example) +
         "<p class=\"practice-how\">" +
         Html(
             "Реши столбиком, как в программе: начни с единиц, справа налево. Если в разряде вышло "
             "больше 9, отметь перенос чёрточкой под следующим разрядом и прибавь там 1.") +
         "</p>" + TasksHtml(sheet.tasks) + AnswersHtml(sheet.tasks) + "</section>";
}

}  // namespace report
