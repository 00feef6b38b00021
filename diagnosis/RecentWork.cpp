// The recent work set against the weeks before it: what was found then and has gone now.
#include "diagnosis/Diagnosis.h"
#include "diagnosis/Evidence.h"

namespace diagnosis {
namespace {

// A finding must have had this many chances lately before it is called gone.
constexpr int kChancesAtLeast = 3;

// Counts the old habit afresh over the recent answers, in the form it was found in, and passes its
// uses on as `repeated`: with 5 chances and 0 uses HabitsGone lists it, with 1 use it counts as
// rare only.
void ProcedureGone(const ProcedureFinding& old, const Diagnosis& recent,
                   const std::vector<Answer>& answers, std::vector<GoneFinding>& gone) {
  // Only the procedure is compared, not the form, so a habit now written in another form is not
  // called gone.
  if (recent.procedure && recent.procedure->procedure == old.procedure) return;
  const ProcedureFinding now = ProcedureEvidence(*old.procedure, old.form, answers);
  if (now.applicable >= kChancesAtLeast)
    gone.push_back({old.procedure, {}, now.applicable, now.explained});
}

bool StillNamed(const Diagnosis& recent, DigitPair pair) {
  for (const FactFinding& fact : recent.facts) {
    if (fact.pair == pair) return true;
  }
  return false;
}

void FactGone(const FactFinding& old, const Diagnosis& recent, const std::vector<Answer>& answers,
              std::vector<GoneFinding>& gone) {
  if (StillNamed(recent, old.pair)) return;
  // The table is given this one wrong sum alone, so the counts read from front() below are its
  // own.
  FactTable alone;
  alone.Set(old.pair, old.result);
  const std::vector<FactFinding> now = FactEvidence(alone, answers);
  if (now.front().met >= kChancesAtLeast)
    gone.push_back({nullptr, old.pair, now.front().met, now.front().wrong});
}

}  // namespace

Diagnosis Diagnose(const std::vector<history::TaskRecord>& tasks, int64_t now_ms) {
  const auto recent_range = RecentRange(tasks, tasks.size(), now_ms);
  const std::vector<Answer> recent = FirstAnswers(tasks, recent_range);
  Diagnosis diagnosis = DiagnoseAnswers(recent);
  if (recent_range.first == 0) return diagnosis;
  // The earlier work is cut at the first recent task and dated by when that task was shown, not by
  // now_ms.
  const Diagnosis earlier = NamedFindings(
      FirstAnswers(tasks, RecentRange(tasks, recent_range.first, tasks[recent_range.first].shown_at)));
  if (earlier.procedure) ProcedureGone(*earlier.procedure, diagnosis, recent, diagnosis.gone);
  for (const FactFinding& fact : earlier.facts) FactGone(fact, diagnosis, recent, diagnosis.gone);
  return diagnosis;
}

}  // namespace diagnosis
