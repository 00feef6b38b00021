// The diagnosis's telling tasks, named causes and gone habits turned into the choice's plan.
#include "app/ChoiceFromDiagnosis.h"

namespace {

// A gone habit's tasks are those the diagnosis would practise had it named the habit now: a procedure
// in the form its words describe, a sum not yet known in the columns that add it.
diagnosis::TaskTest GoneTest(const diagnosis::GoneFinding& gone) {
  diagnosis::CausesNamed named;
  if (gone.procedure) {
    named.procedures.emplace_back().procedure = gone.procedure;
  } else {
    named.facts.emplace_back().pair = gone.pair;
  }
  diagnosis::Diagnosis as_named;
  as_named.verdict = std::move(named);
  return diagnosis::PracticeForFindings(as_named).front();
}

}  // namespace

ChoicePlan PlanFrom(const diagnosis::Diagnosis& diagnosis) {
  ChoicePlan plan;
  for (const diagnosis::TellingTask& task : diagnosis::TellingTasksOf(diagnosis)) {
    plan.telling.emplace_back(task.first, task.second);
  }
  plan.aimed = diagnosis::PracticeForFindings(diagnosis);
  for (const diagnosis::GoneFinding& gone : diagnosis.gone) {
    // One that is only rare now still shows: the aimed tasks see to it, not the re-checks.
    if (gone.repeated == 0) plan.gone.push_back({GoneTest(gone), gone.last_seen_at});
  }
  return plan;
}
