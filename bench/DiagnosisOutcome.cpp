// Today's result holds one verdict: a procedure, facts or slips, too early (or, in its place, where
// the mistakes gather), and beside it the findings of earlier weeks that recent work no longer shows.
#include "bench/DiagnosisOutcome.h"

#include <algorithm>

#include "diagnosis/TaskKinds.h"

namespace bench {
namespace {

void AddNamed(const diagnosis::Diagnosis& diagnosis, Outcome& outcome) {
  if (diagnosis.verdict == diagnosis::Verdict::kProcedure && diagnosis.procedure) {
    outcome.named.emplace_back(diagnosis.procedure->procedure->key);
    ++outcome.procedures;
  }
  if (diagnosis.verdict == diagnosis::Verdict::kFacts) {
    for (const diagnosis::FactFinding& fact : diagnosis.facts) {
      outcome.named.push_back(diagnosis::FactKey(fact.pair));
      ++outcome.facts;
    }
  }
  if (diagnosis.where) outcome.named.emplace_back(diagnosis::WhereKey(diagnosis.where->kind));
}

bool AllHeld(const std::vector<std::string>& wanted, const std::vector<std::string>& keys) {
  return std::all_of(wanted.begin(), wanted.end(),
                     [&keys](const std::string& key) { return Holds(keys, key); });
}

}  // namespace

bool Holds(const std::vector<std::string>& keys, const std::string& key) {
  return std::find(keys.begin(), keys.end(), key) != keys.end();
}

Outcome Classify(const diagnosis::Diagnosis& diagnosis, const Expected& expected) {
  Outcome outcome;
  AddNamed(diagnosis, outcome);
  for (const diagnosis::GoneFinding& gone : diagnosis.gone) {
    outcome.gone.push_back(gone.procedure ? std::string(gone.procedure->key)
                                          : diagnosis::FactKey(gone.pair));
  }
  outcome.slips = diagnosis.verdict == diagnosis::Verdict::kSlips;
  outcome.too_early = diagnosis.verdict == diagnosis::Verdict::kTooFewAnswers && !diagnosis.where;
  for (const diagnosis::TellingTask& task : diagnosis.telling) {
    outcome.telling.push_back({task.first, task.second});
  }
  outcome.named_right = AllHeld(expected.named, outcome.named);
  outcome.named_wrongly =
      std::any_of(outcome.named.begin(), outcome.named.end(),
                  [&expected](const std::string& key) { return !Holds(expected.named, key); });
  outcome.gone_right = !expected.gone.empty() && AllHeld(expected.gone, outcome.gone);
  return outcome;
}

}  // namespace bench
