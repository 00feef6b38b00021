// Next steps as markup; every text goes through Html().
#include "report/page/NextStepsHtml.h"

#include <string>

#include "report/markup/TaskKey.h"
#include "report/page/DiagnosisHtml.h"
#include "report/words/NextStepsWords.h"
#include "report/words/TaskText.h"

namespace report {
namespace {

// TaskKey is already Markup and goes in without Html(). The closing "other answer" item is
// repeated under each task for the screen; the print style hides it.
Markup TellingTaskHtml(const diagnosis::TellingTask& task) {
  Markup html = "<li data-telling=\"" + TaskKey(task.first, task.second) +
                "\"><p class=\"telling-task\">" + Html(Sum(task.first, task.second) + " = ?") +
                "</p><ul class=\"telling-answers\">";
  for (const diagnosis::TellingAnswer& answer : task.answers) {
    html += "<li>" + Html(TellingAnswerLine(answer)) + "</li>";
  }
  return html + "<li class=\"telling-other\">" + Html(TellingOtherAnswer()) + "</li></ul></li>";
}

}  // namespace

// With the child's own wrong answers on such tasks, written in a column.
Markup WhereHtml(const diagnosis::WhereFinding& where) {
  // Stays empty when there are no examples, so it can be joined in below without a check and
  // leaves no empty box.
  Markup examples;
  for (const diagnosis::AnswerExample& example : where.examples) examples += ColumnExampleHtml(example);
  if (!where.examples.empty()) examples = "<div class=\"examples\">" + examples + "</div>";
  // A list of one item, so that it takes the same frame as the named procedures. The print style
  // hides the split by the "where-" at the start of this key.
  return "<ul class=\"finding-list\"><li data-finding=\"" + Html(diagnosis::WhereKey(where.kind)) +
         "\"><p class=\"finding-text\">" + Html(WhereSentence(where)) + "</p>" + examples +
         "<p class=\"finding-split\">" + Html(WhereCounts(where)) + "</p><p class=\"advice\">" +
         Html(WhereAdvice(where.kind)) + "</p></li></ul>";
}

// Shares its class with the counts in WhereHtml, but stands under a procedure's own key, so the
// print rule for "where-" leaves it visible.
Markup ProcedureSplitHtml(const diagnosis::Split& split) {
  return "<p class=\"finding-split\">" + Html(ProcedureSplitSentence(split)) + "</p>";
}

Markup TellingHtml(const std::vector<diagnosis::TellingTask>& tasks) {
  // Without this an empty list would still print the introduction and the closing sentence.
  if (tasks.empty()) return {};
  Markup html = "<div class=\"telling\"><p>" + Html(TellingIntro(tasks.size())) +
                "</p><ol class=\"telling-tasks\">";
  for (const diagnosis::TellingTask& task : tasks) html += TellingTaskHtml(task);
  return html + "</ol><p class=\"telling-other-once\">" + Html(TellingOtherAnswerOnce()) + "</p></div>";
}

}  // namespace report
