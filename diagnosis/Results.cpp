// What the rest of the program asks of a result, each answer read off the verdict's kind.
#include "diagnosis/Results.h"

#include <algorithm>

#include "diagnosis/Digits.h"
#include "diagnosis/Facts.h"

namespace diagnosis {
namespace {

// These outlive every call, so the functions that return a reference have an empty list to refer
// to when the verdict holds none.
const std::vector<TellingTask> kNoTasks;
const std::vector<FactFinding> kNoFacts;

}  // namespace

std::vector<std::string> CauseKeys(const Diagnosis& diagnosis) {
  std::vector<std::string> keys;
  if (const auto* causes = std::get_if<CausesNamed>(&diagnosis.verdict)) {
    for (const ProcedureFinding& finding : causes->procedures) keys.emplace_back(finding.procedure->key);
    // One key stands for all the facts together, however many are named.
    if (!causes->facts.empty()) keys.emplace_back(kFactKey);
  }
  if (const auto* gather = std::get_if<MistakesGather>(&diagnosis.verdict))
    keys.emplace_back(WhereKey(gather->where.kind));
  return keys;
}

// The pointers lead into the diagnosis's own verdict: they hold only while it lives and its
// verdict is not replaced.
std::vector<const ProcedureFinding*> ProceduresNamed(const Diagnosis& diagnosis) {
  std::vector<const ProcedureFinding*> named;
  if (const auto* causes = std::get_if<CausesNamed>(&diagnosis.verdict)) {
    for (const ProcedureFinding& finding : causes->procedures) named.push_back(&finding);
  }
  return named;
}

const std::vector<FactFinding>& FactsNamed(const Diagnosis& diagnosis) {
  const auto* causes = std::get_if<CausesNamed>(&diagnosis.verdict);
  return causes != nullptr ? causes->facts : kNoFacts;
}

const std::vector<TellingTask>& TellingTasksOf(const Diagnosis& diagnosis) {
  // The written return types keep these references; deduced ones would copy the lists. The last
  // lambda takes every other kind, so a new kind with telling tasks needs its own line here.
  return std::visit(
      Overloaded{
          [](const MistakesGather& gather) -> const std::vector<TellingTask>& { return gather.telling; },
          [](const TooEarly& early) -> const std::vector<TellingTask>& { return early.telling; },
          [](const auto&) -> const std::vector<TellingTask>& { return kNoTasks; }},
      diagnosis.verdict);
}

// Procedures are tried first, in the verdict's order, each with the child's wrong sums in its
// columns; the first that writes `shown` is taken.
CauseOfAnswer CauseWriting(const Diagnosis& diagnosis, int32_t first, int32_t second, int32_t shown) {
  FactTable facts;
  for (const FactFinding& fact : FactsNamed(diagnosis)) facts.Set(fact.pair, fact.result);
  for (const ProcedureFinding* finding : ProceduresNamed(diagnosis)) {
    if (WritesItsWay(*finding->procedure, finding->form, first, second, facts, shown))
      return {finding, false};
  }
  // On a task that meets none of the wrong sums the table still gives the right answer, so a right
  // answer must be ruled out first: with 7 + 8 held as 14, a shown 14 can be put down to the
  // facts, 15 cannot.
  const bool by_facts = !FactsNamed(diagnosis).empty() &&
                        shown != AsBoxesShow(forms::RightSum(first, second)) &&
                        WritesWithFacts(facts, first, second) == shown;
  return {nullptr, by_facts};
}

std::vector<std::string> HabitsGone(const Diagnosis& diagnosis) {
  std::vector<std::string> keys;
  for (const GoneFinding& gone : diagnosis.gone) {
    if (gone.repeated == 0) keys.push_back(GoneKey(gone));
  }
  return keys;
}

std::string FactKey(DigitPair pair) {
  return std::to_string(pair.smaller) + "+" + std::to_string(pair.larger);
}

std::string GoneKey(const GoneFinding& gone) {
  // The procedure decides which key applies, as `pair` is left at its default for a procedure.
  return gone.procedure ? std::string(gone.procedure->key) : FactKey(gone.pair);
}

}  // namespace diagnosis
