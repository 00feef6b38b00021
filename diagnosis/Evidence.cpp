// Counting a candidate's evidence, newest answers first so the examples are the latest.
#include "diagnosis/Evidence.h"

#include <algorithm>

#include "diagnosis/Catalogue.h"

namespace diagnosis {

AnswerExample ExampleOf(const Answer& answer) {
  const history::CheckRecord& check = answer.task->checks.front();
  return {answer.first, answer.second, check.boxes, check.at};
}

ProcedureFinding ProcedureEvidence(const Procedure& procedure, size_t form,
                                   const std::vector<Answer>& answers) {
  ProcedureFinding finding{&procedure, form, 0, 0, 0, {}};
  for (auto answer = answers.rbegin(); answer != answers.rend(); ++answer) {
    const int32_t written = Writes(procedure, form, answer->first, answer->second);
    if (written == answer->right) continue;
    ++finding.applicable;
    if (!answer->wrong()) ++finding.contradicted;
    if (answer->shown != written) continue;
    ++finding.explained;
    if (finding.examples.size() < kExamplesShown) finding.examples.push_back(ExampleOf(*answer));
  }
  return finding;
}

std::vector<FactFinding> FactEvidence(const FactTable& facts, const std::vector<Answer>& answers) {
  std::vector<FactFinding> findings;
  for (const auto& [pair, result] : facts.Entries()) {
    FactFinding finding{pair, result, 0, 0, {}};
    for (auto answer = answers.rbegin(); answer != answers.rend(); ++answer) {
      if (!Meets(answer->first, answer->second, pair)) continue;
      ++finding.met;
      // The other facts may change the same answer: it shows this one when the whole table writes it.
      if (!answer->wrong() || answer->shown != WritesWithFacts(facts, answer->first, answer->second)) {
        continue;
      }
      ++finding.wrong;
      if (finding.examples.size() < kExamplesShown) finding.examples.push_back(ExampleOf(*answer));
    }
    findings.push_back(std::move(finding));
  }
  std::stable_sort(findings.begin(), findings.end(),
                   [](const FactFinding& a, const FactFinding& b) { return a.wrong > b.wrong; });
  return findings;
}

}  // namespace diagnosis
