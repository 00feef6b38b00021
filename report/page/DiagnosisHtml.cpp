// Findings as markup; every text and key goes through Html().
#include "report/page/DiagnosisHtml.h"

#include <algorithm>

#include "diagnosis/Digits.h"
#include "history/MistakeKind.h"
#include "report/markup/Markup.h"
#include "report/page/NextStepsHtml.h"
#include "report/words/DiagnosisWords.h"
#include "report/words/TaskText.h"

namespace report {
namespace {

using diagnosis::DigitAt;
using diagnosis::DigitCount;

// The box at `place` (0 the units) of the five, or the blank box beyond them.
char BoxAt(const std::string& boxes, int place) {
  // The string runs from the highest place to the units, so places count from its end: with five
  // boxes, place 0 reads index 4 and place 4 reads index 0. A place past the string gives a blank
  // instead of a read out of bounds.
  return place < static_cast<int>(boxes.size()) ? boxes[boxes.size() - 1 - place] : history::kBlankBox;
}

bool IsDigit(char box) { return box >= '0' && box <= '9'; }

// A box is wrong when it differs from the right sum's digit; a blank or a 0 before the sum's first
// digit changes nothing.
bool WrongBox(char box, int32_t sum, int place) {
  // Beyond the sum's own digits only 1 to 9 is an error: for the sum 85 at place 2, a '1' is
  // marked and a '0' is not.
  if (place >= DigitCount(sum)) return IsDigit(box) && box != '0';
  // Within the sum the box must hold the exact digit, so one left blank is wrong too. For 47+38
  // answered 75, the units agree on 5 and the tens hold '7' against '8'.
  return box != static_cast<char>('0' + DigitAt(sum, place));
}

// Cells go from the highest place down to the units. The rows of one table must get the same
// `columns`, or equal places no longer stand under each other.
Markup NumberRow(Literal sign, int32_t number, int columns) {
  Markup row = Markup("<tr><td class=\"sign\">") + sign + "</td>";
  for (int place = columns - 1; place >= 0; --place) {
    // The number's length decides, not the digit's value: in three columns 40 gives an empty cell,
    // then 4, then 0. The explicit Markup gives both branches one type.
    row += place < DigitCount(number) ? "<td>" + Markup::Integer(DigitAt(number, place)) + "</td>"
                                      : Markup("<td></td>");
  }
  return row + "</tr>";
}

// The sum is worked out here again from the addends, so the marks depend only on the task and the
// boxes.
Markup WrittenRow(const diagnosis::AnswerExample& example, int columns) {
  const int32_t sum = example.first + example.second;
  Markup row("<tr class=\"sum\"><td class=\"sign\"></td>");
  for (int place = columns - 1; place >= 0; --place) {
    const char box = BoxAt(example.boxes, place);
    // A box without a digit becomes an empty cell, which is still marked when the sum has a digit
    // there. A 0 typed before the sum's first digit is shown but not marked.
    const Markup digit = IsDigit(box) ? Markup::Integer(box - '0') : Markup();
    row +=
        WrongBox(box, sum, place) ? "<td class=\"wrong\">" + digit + "</td>" : "<td>" + digit + "</td>";
  }
  return row + "</tr>";
}

Markup ExamplesHtml(const std::vector<diagnosis::AnswerExample>& examples) {
  // An empty Markup adds nothing when the caller appends it, so a finding without examples gets no
  // empty container.
  if (examples.empty()) return {};
  Markup html("<div class=\"examples\">");
  for (const diagnosis::AnswerExample& example : examples) html += ColumnExampleHtml(example);
  return html + "</div>";
}

// `with_days`: the child keeps to its habits by turns, a day each, so the days of each are told.
Markup ProcedureHtml(const diagnosis::ProcedureFinding& finding, bool with_days) {
  Markup html = "<li data-finding=\"" + Html(finding.procedure->key) + "\"><p class=\"finding-text\">" +
                Html(FindingSentence(finding)) + "</p>";
  if (with_days) html += "<p class=\"finding-days\">" + Html(HabitDays(finding)) + "</p>";
  return html + ExamplesHtml(finding.examples) + ProcedureSplitHtml(finding.split) +
         "<p class=\"advice\">" + Html(FindingAdvice(finding)) + "</p></li>";
}

// Each fact with one of the child's own answers in a column, so the wrong digit shows where it came.
Markup FactsHtml(const std::vector<diagnosis::FactFinding>& facts) {
  Markup html = "<div class=\"facts\" data-finding=\"" + Html(diagnosis::kFactKey) +
                "\"><p class=\"finding-text\">" +
                Html("Примеры на сложение, которые пока не запомнились:") +
                "</p><ul class=\"fact-list\">";
  for (const diagnosis::FactFinding& fact : facts) {
    html += "<li data-fact=\"" + Html(diagnosis::FactKey(fact.pair)) + "\">" + Html(FactSentence(fact));
    // front() on an empty vector is undefined, so the check has to stay; a fact without an example
    // keeps its sentence alone.
    if (!fact.examples.empty()) {
      html += "<div class=\"examples\">" + ColumnExampleHtml(fact.examples.front()) + "</div>";
    }
    html += "</li>";
  }
  return html + "</ul><p class=\"advice\">" + Html(FactsAdvice()) + "</p></div>";
}

Markup CausesHtml(const diagnosis::CausesNamed& causes) {
  Markup html;
  if (!causes.procedures.empty()) {
    html += "<ul class=\"finding-list\">";
    // Decided once over the whole list, so either every procedure in it tells its days or none
    // does.
    const bool by_day = ByDay(causes.procedures);
    for (const diagnosis::ProcedureFinding& finding : causes.procedures)
      html += ProcedureHtml(finding, by_day);
    html += "</ul>";
  }
  // Procedures and facts can both be named: the procedures come first, and either part is left out
  // when its list is empty.
  if (!causes.facts.empty()) html += FactsHtml(causes.facts);
  return html;
}

// The caller checks that something has gone; with nothing gone this would still return a list
// element, only without items.
Markup GoneHtml(const diagnosis::Diagnosis& diagnosis) {
  Markup html("<ul class=\"gone-list\">");
  for (const diagnosis::GoneFinding& gone : diagnosis.gone) {
    html += "<li data-finding-gone=\"" + Html(diagnosis::GoneKey(gone)) + "\">" +
            Html(GoneSentence(gone)) + "</li>";
  }
  return html + "</ul>";
}

// For a verdict told in one sentence: there is no list item here, so the paragraph itself carries
// the key.
Markup SentenceHtml(std::string_view key, const std::string& sentence) {
  return "<p class=\"finding-text\" data-finding=\"" + Html(key) + "\">" + Html(sentence) + "</p>";
}

// Every handler returns Markup, as std::visit needs one result type. There is no catch-all, so a
// new kind of verdict without a handler stops the build instead of vanishing from the page.
Markup VerdictHtml(const diagnosis::Diagnosis& diagnosis) {
  return std::visit(diagnosis::Overloaded{
                        [](const diagnosis::NoMistakes&) { return Markup(); },
                        [](const diagnosis::CausesNamed& causes) { return CausesHtml(causes); },
                        // Mistakes that gather beyond chance are no longer a question of slips or not:
                        // the page says where they gather in place of the too-early sentence.
                        [](const diagnosis::MistakesGather& gather) {
                          return WhereHtml(gather.where) + TellingHtml(gather.telling);
                        },
                        [&diagnosis](const diagnosis::TooEarly& early) {
                          return SentenceHtml(diagnosis::kTooFewKey, TooFewSentence(diagnosis, early)) +
                                 TellingHtml(early.telling);
                        },
                        [&diagnosis](const diagnosis::Slips&) {
                          return SentenceHtml(diagnosis::kSlipsKey, SlipsSentence(diagnosis));
                        }},
                    diagnosis.verdict);
}

}  // namespace

Markup FindingsHtml(const diagnosis::Diagnosis& diagnosis) {
  // Both tests are needed: a habit that has gone is still told when recent work holds no mistake,
  // and then the verdict may add nothing before the list.
  if (diagnosis.wrong_first_checks == 0 && diagnosis.gone.empty()) return {};
  Markup html = "<div class=\"findings\">" + VerdictHtml(diagnosis);
  if (!diagnosis.gone.empty()) html += GoneHtml(diagnosis);
  return html + "</div>";
}

Markup ColumnExampleHtml(const diagnosis::AnswerExample& example) {
  const int32_t sum = example.first + example.second;
  // The widest of the four sets the width, so neither a long answer nor a short one loses a place.
  // For 57+48 answered 95 the sum 105 asks for three columns: the hundreds cell is empty and
  // marked, the 9 is marked against 0, and the 5 is right.
  const int columns = std::max({DigitCount(example.first), DigitCount(example.second), DigitCount(sum),
                                static_cast<int>(ShownDigits(example.boxes).size())});
  // A negative result means the boxes make no whole number; the label then says so in words
  // instead of printing the negative value.
  const int32_t written = diagnosis::ShownNumber(example.boxes);
  const std::string label = Sum(example.first, example.second) + ": написано " +
                            (written < 0 ? std::string("не всё") : std::to_string(written)) +
                            ", верно " + std::to_string(sum);
  return "<figure class=\"column-example\"><table aria-label=\"" + Html(label) + "\">" +
         NumberRow("", example.first, columns) + NumberRow("+", example.second, columns) +
         WrittenRow(example, columns) + "</table><figcaption>" +
         Html("верно: " + std::to_string(sum) + ", " + ExampleDay(example)) + "</figcaption></figure>";
}

}  // namespace report
