// The recent work weighed, and set against the weeks before it: what was found then and has gone now.
#include "diagnosis/Diagnosis.h"

#include <algorithm>

#include "diagnosis/Answers.h"
#include "diagnosis/Evidence.h"
#include "diagnosis/Verdict.h"

namespace diagnosis {
namespace {

// Matches on the procedure whatever its form, so a habit that only changed form between the two
// periods is not reported as gone.
bool StillNamed(const Diagnosis& recent, const Procedure* procedure) {
  const auto named = ProceduresNamed(recent);
  return std::any_of(named.begin(), named.end(), [procedure](const ProcedureFinding* finding) {
    return finding->procedure == procedure;
  });
}

bool StillNamed(const Diagnosis& recent, DigitPair pair) {
  const std::vector<FactFinding>& facts = FactsNamed(recent);
  return std::any_of(facts.begin(), facts.end(),
                     [pair](const FactFinding& fact) { return fact.pair == pair; });
}

// `recent` is the very diagnosis whose `gone` list is being filled, so this sees entries added by
// earlier calls and keeps a procedure found earlier in two forms from being listed twice.
bool SaidGone(const Diagnosis& recent, const Procedure* procedure) {
  return std::any_of(recent.gone.begin(), recent.gone.end(),
                     [procedure](const GoneFinding& gone) { return gone.procedure == procedure; });
}

void ProcedureGone(const ProcedureFinding& old, const Diagnosis& recent,
                   const std::vector<Answer>& answers, const Parameters& parameters,
                   std::vector<GoneFinding>& gone) {
  if (StillNamed(recent, old.procedure) || SaidGone(recent, old.procedure)) return;
  const ProcedureFinding now =
      ProcedureEvidence({old.procedure, old.form}, AllKnown(), answers, parameters);
  // ProcedureEvidence leaves used_at oldest first, so back() is the latest use. The fallback
  // relies on the earlier finding having at least one use.
  const int64_t last_seen = now.used_at.empty() ? old.used_at.back() : now.used_at.back();
  // Absence counts only after enough recent tasks where the habit would have shown; with fewer,
  // nothing is said.
  if (now.applicable >= parameters.gone_chances_at_least)
    gone.push_back({old.procedure, {}, now.applicable, now.explained, last_seen});
}

void FactGone(const FactFinding& old, const Diagnosis& recent, const std::vector<Answer>& answers,
              const Parameters& parameters, std::vector<GoneFinding>& gone) {
  if (StillNamed(recent, old.pair)) return;
  // A candidate with this one sum and no habits: FactEvidence makes one finding per table entry,
  // so front() below is this sum's.
  Candidate alone;
  alone.facts.Set(old.pair, old.result);
  alone.with_facts = true;
  const std::vector<FactFinding> now = FactEvidence(alone, answers, parameters);
  // Examples run newest first, unlike used_at, so the latest is at the front. Zero stands for no
  // example in either period.
  const int64_t last_seen = !now.front().examples.empty()
                                ? now.front().examples.front().at
                                : (old.examples.empty() ? 0 : old.examples.front().at);
  if (now.front().met >= parameters.gone_chances_at_least)
    gone.push_back({nullptr, old.pair, now.front().met, now.front().wrong, last_seen});
}

}  // namespace

Diagnosis Diagnose(const std::vector<history::TaskRecord>& tasks, int64_t now_ms,
                   const Parameters& parameters) {
  const auto recent_range = RecentRange(tasks, tasks.size(), now_ms);
  const std::vector<Answer> recent = FirstAnswers(tasks, recent_range);
  Diagnosis diagnosis = DiagnoseAnswers(recent, Interview{tasks}, parameters);
  // No task precedes the recent ones, so nothing can have gone.
  if (recent_range.first == 0) return diagnosis;
  // The earlier period ends where the recent one begins, with the first recent task's time as its
  // "now", so no task is weighed in both.
  const CausesNamed earlier = NamedFindings(
      FirstAnswers(tasks, RecentRange(tasks, recent_range.first, tasks[recent_range.first].shown_at)),
      parameters);
  for (const ProcedureFinding& old : earlier.procedures)
    ProcedureGone(old, diagnosis, recent, parameters, diagnosis.gone);
  for (const FactFinding& fact : earlier.facts)
    FactGone(fact, diagnosis, recent, parameters, diagnosis.gone);
  return diagnosis;
}

}  // namespace diagnosis
