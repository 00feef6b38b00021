// The diagnosis's telling tasks, named causes and gone habits turned into the choice's plan.
#include "app/ChoiceFromDiagnosis.h"

namespace {

// A gone habit's tasks are those the diagnosis would practise had it named the habit now: a procedure
// in the form its words describe, a sum not yet known in the columns that add it.
diagnosis::TaskTest GoneTest(const diagnosis::GoneFinding& gone) {
  diagnosis::Diagnosis named;
  if (gone.procedure) {
    named.verdict = diagnosis::Verdict::kProcedure;
    named.procedure.emplace();
    named.procedure->procedure = gone.procedure;
  } else {
    named.verdict = diagnosis::Verdict::kFacts;
    named.facts.emplace_back().pair = gone.pair;
  }
  return diagnosis::PracticeForFindings(named).front();
}

}  // namespace

ChoicePlan PlanFrom(const diagnosis::Diagnosis& diagnosis) {
  ChoicePlan plan;
  if (diagnosis.verdict == diagnosis::Verdict::kTooFewAnswers) {
    for (const diagnosis::TellingTask& task : diagnosis.telling)
      plan.telling.emplace_back(task.first, task.second);
  }
  plan.aimed = diagnosis::PracticeForFindings(diagnosis);
  for (const diagnosis::GoneFinding& gone : diagnosis.gone) plan.gone.push_back(GoneTest(gone));
  return plan;
}
