// The result's verdict is one of its kinds: causes named (procedures and facts, several at once),
// where the mistakes gather, too early, slips or none; beside it the habits said gone.
#include "bench/DiagnosisOutcome.h"

#include <algorithm>
#include <variant>

#include "diagnosis/TaskKinds.h"

namespace bench {
namespace {

void AddNamed(const diagnosis::Diagnosis& diagnosis, Outcome& outcome) {
  for (const diagnosis::ProcedureFinding* finding : diagnosis::ProceduresNamed(diagnosis)) {
    outcome.named.emplace_back(finding->procedure->key);
    ++outcome.procedures;
  }
  for (const diagnosis::FactFinding& fact : diagnosis::FactsNamed(diagnosis)) {
    outcome.named.push_back(diagnosis::FactKey(fact.pair));
    ++outcome.facts;
  }
  if (const auto* gather = std::get_if<diagnosis::MistakesGather>(&diagnosis.verdict))
    outcome.named.emplace_back(diagnosis::WhereKey(gather->where.kind));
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
  outcome.gone = diagnosis::HabitsGone(diagnosis);
  outcome.slips = std::holds_alternative<diagnosis::Slips>(diagnosis.verdict);
  outcome.too_early = std::holds_alternative<diagnosis::TooEarly>(diagnosis.verdict);
  for (const diagnosis::TellingTask& task : diagnosis::TellingTasksOf(diagnosis)) {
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
