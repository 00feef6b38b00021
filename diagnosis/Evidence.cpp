// Counting a candidate's evidence, newest answers first so the examples are the latest.
#include "diagnosis/Evidence.h"

#include <algorithm>
#include <cmath>

#include "diagnosis/Facts.h"
#include "diagnosis/SlipModel.h"

namespace diagnosis {

// Takes the first check, so the task must have one. The boxes are kept as filled in, blanks
// included, not as a number.
AnswerExample ExampleOf(const Answer& answer) {
  const history::CheckRecord& check = answer.task->checks.front();
  return {answer.first, answer.second, check.boxes, check.at};
}

// The habit must have a procedure; the right method has none to dereference. Of 10 applicable
// answers, 3 right and 5 written the habit's way give contradicted 3 and explained 5; the other 2
// are wrong in some other way and appear in neither.
ProcedureFinding ProcedureEvidence(const Method& habit, const FactTable& facts,
                                   const std::vector<Answer>& answers, const Parameters& parameters) {
  ProcedureFinding finding{habit.procedure, habit.form, 0, 0, 0, {}, {}, {}, {}};
  for (auto answer = answers.rbegin(); answer != answers.rend(); ++answer) {
    if (!GoesWrong(*habit.procedure, habit.form, answer->first, answer->second)) continue;
    ++finding.applicable;
    if (!answer->wrong()) ++finding.contradicted;
    if (!answer->wrong() ||
        !WritesItsWay(*habit.procedure, habit.form, answer->first, answer->second, facts, answer->shown))
      continue;
    ++finding.explained;
    finding.used_at.push_back(answer->task->checks.front().at);
    if (finding.examples.size() < static_cast<size_t>(parameters.examples_shown))
      finding.examples.push_back(ExampleOf(*answer));
  }
  // Collected newest first, turned oldest first: SlipLikeness searches it by bisection and
  // ProcedureGone takes its last entry. This holds while `answers` come in order of time.
  std::reverse(finding.used_at.begin(), finding.used_at.end());
  return finding;
}

// The mean slip chance of the answers the habit explains: chances 0.2 and 0.4 give 0.3. `answers`
// must be the list the finding was counted on, because the sum is picked out by check time but
// divided by `explained`.
double SlipLikeness(const ProcedureFinding& finding, const std::vector<Answer>& answers) {
  double chance = 0;
  for (const Answer& answer : answers) {
    if (answer.wrong() && std::binary_search(finding.used_at.begin(), finding.used_at.end(),
                                             answer.task->checks.front().at)) {
      chance += std::exp(LogSlipShape(answer.shown, answer.right));
    }
  }
  return finding.explained == 0 ? 0 : chance / finding.explained;
}

// Counts wrong answers on tasks where the habit errs, whether or not it wrote them, less those
// another method writes. `others` must leave out the habit itself, or its own answers would drop
// out. The right method may be among them: with a wrong sum in `facts` it writes wrong answers
// too.
int WrongWhereItErrs(const Method& habit, const std::vector<Method>& others, const FactTable& facts,
                     const std::vector<Answer>& answers) {
  return static_cast<int>(std::count_if(answers.begin(), answers.end(), [&](const Answer& answer) {
    const bool another = std::any_of(others.begin(), others.end(), [&](const Method& other) {
      return other.Writes(answer.first, answer.second, facts) == answer.shown;
    });
    return answer.wrong() && !another &&
           GoesWrong(*habit.procedure, habit.form, answer.first, answer.second);
  }));
}

std::vector<FactFinding> FactEvidence(const Candidate& candidate, const std::vector<Answer>& answers,
                                      const Parameters& parameters) {
  std::vector<FactFinding> findings;
  for (const auto& [pair, result] : candidate.facts.Entries()) {
    FactFinding finding{pair, result, 0, 0, {}};
    for (auto answer = answers.rbegin(); answer != answers.rend(); ++answer) {
      // `met` takes in right answers as well, so it is the number of chances the sum had to show.
      if (!Meets(answer->first, answer->second, pair)) continue;
      ++finding.met;
      // The other facts may change the same answer: it shows this one when the whole cause writes it.
      if (!candidate.WritesWrong(*answer)) continue;
      ++finding.wrong;
      if (finding.examples.size() < static_cast<size_t>(parameters.examples_shown))
        finding.examples.push_back(ExampleOf(*answer));
    }
    findings.push_back(std::move(finding));
  }
  // Sums behind the most wrong answers come first; equal counts keep the table's order, so the
  // result is the same on each run.
  std::stable_sort(findings.begin(), findings.end(),
                   [](const FactFinding& a, const FactFinding& b) { return a.wrong > b.wrong; });
  return findings;
}

}  // namespace diagnosis
