// The verdict: the likeliest candidate named only when it is far likelier than every other and the
// child's answers show it; otherwise the page says it is too early, and how much more would tell.
#include "diagnosis/Diagnosis.h"

#include <algorithm>
#include <cmath>

#include "diagnosis/Candidates.h"
#include "diagnosis/Catalogue.h"
#include "diagnosis/Evidence.h"
#include "diagnosis/NextSteps.h"
#include "diagnosis/WhereMistakesGather.h"

namespace diagnosis {
namespace {

// What one task brings when two candidates write different answers for it, about: a slip that
// makes just the other candidate's answer is rare.
constexpr double kNatsPerTellingTask = 4;
constexpr int kMostMoreTasks = 200;

// Candidates that say the same to a parent are one: the forms of a procedure.
bool SameCause(const Candidate& a, const Candidate& b) {
  return a.cause == b.cause && a.procedure == b.procedure;
}

struct Ranking {
  const Candidate* best = nullptr;
  const Candidate* runner_up = nullptr;  // the likeliest of another cause
};

Ranking Rank(const std::vector<Candidate>& candidates) {
  Ranking ranking;
  for (const Candidate& candidate : candidates) {
    if (ranking.best == nullptr || candidate.log_likelihood > ranking.best->log_likelihood) {
      ranking.best = &candidate;
    }
  }
  for (const Candidate& candidate : candidates) {
    if (SameCause(candidate, *ranking.best)) continue;
    if (ranking.runner_up == nullptr || candidate.log_likelihood > ranking.runner_up->log_likelihood) {
      ranking.runner_up = &candidate;
    }
  }
  return ranking;
}

int WrongAnswersWritten(const Candidate& candidate, const std::vector<Answer>& answers) {
  return static_cast<int>(std::count_if(answers.begin(), answers.end(), [&](const Answer& answer) {
    return answer.wrong() && candidate.Writes(answer.first, answer.second) == answer.shown;
  }));
}

// Wrong answers that no form of any procedure writes.
int UnexplainedWrong(const std::vector<Answer>& answers) {
  int unexplained = 0;
  for (const Answer& answer : answers) {
    if (!answer.wrong()) continue;
    bool explained = false;
    for (const Procedure& procedure : Catalogue()) {
      for (size_t form = 0; form < procedure.forms.size() && !explained; ++form) {
        explained = Writes(procedure, form, answer.first, answer.second) == answer.shown;
      }
    }
    if (!explained) ++unexplained;
  }
  return unexplained;
}

// Slips also need most answers right: a slip is unstable, the same child gets such tasks right another
// time. And the right method with slips is far likelier than every other cause that writes any of the
// wrong answers. One that writes none of them calls them slips as well, whether or not the tasks so far
// let it show (a one-digit addend may not have come yet).
bool SlipsShown(const std::vector<Candidate>& candidates, const std::vector<Answer>& answers,
                int wrong) {
  const Candidate& right_method = candidates.front();
  return std::all_of(candidates.begin() + 1, candidates.end(), [&](const Candidate& other) {
    if (right_method.log_likelihood - other.log_likelihood >= std::log(kOddsAtLeast)) return true;
    return other.cause == Cause::kProcedure && WrongAnswersWritten(other, answers) == 0 &&
           other.slips >= wrong;
  });
}

// Tasks at the rate the answers came that would bring `missing` more of what `seen` of `answers`
// are, rounded up.
int TasksFor(int missing, int seen, int answers) {
  if (missing <= 0) return 0;
  return static_cast<int>(std::ceil(static_cast<double>(missing) * answers / std::max(seen, 1)));
}

// About how many more tasks would tell: enough to reach the odds at the rate the two likeliest
// causes have come apart, and enough of the answers the likeliest needs.
int MoreTasks(const Ranking& ranking, const std::vector<Answer>& answers, int evidence_missing,
              int evidence_seen) {
  const int count = static_cast<int>(answers.size());
  int telling = 0;
  for (const Answer& answer : answers) {
    if (ranking.best->Writes(answer.first, answer.second) !=
        ranking.runner_up->Writes(answer.first, answer.second)) {
      ++telling;
    }
  }
  const double margin = ranking.best->log_likelihood - ranking.runner_up->log_likelihood;
  const double nats_missing = std::log(kOddsAtLeast) - margin;
  const int for_odds = nats_missing <= 0
                           ? 0
                           : static_cast<int>(std::ceil(nats_missing * count /
                                                        (kNatsPerTellingTask * std::max(telling, 1))));
  const int more = std::max(for_odds, TasksFor(evidence_missing, evidence_seen, count));
  return std::clamp(more, 1, kMostMoreTasks);
}

void TooFew(Diagnosis& diagnosis, const Ranking& ranking, const std::vector<Answer>& answers,
            int evidence_missing, int evidence_seen) {
  diagnosis.verdict = Verdict::kTooFewAnswers;
  diagnosis.more_tasks = MoreTasks(ranking, answers, evidence_missing, evidence_seen);
}

// The named procedure or facts alone, or with them the rest of the verdict and the next steps.
enum class Reach : uint8_t { kNamedFindings, kWholeVerdict };

Diagnosis Weigh(const std::vector<Answer>& answers, Reach reach) {
  const bool whole = reach == Reach::kWholeVerdict;
  Diagnosis diagnosis;
  diagnosis.recent_tasks = static_cast<int>(answers.size());
  diagnosis.wrong_first_checks = static_cast<int>(std::count_if(
      answers.begin(), answers.end(), [](const Answer& answer) { return answer.wrong(); }));
  if (diagnosis.wrong_first_checks == 0) return diagnosis;
  if (whole) diagnosis.unexplained_wrong = UnexplainedWrong(answers);

  const std::vector<Candidate> candidates = WeighCandidates(answers);
  const Ranking ranking = Rank(candidates);
  const bool far_likelier =
      ranking.best->log_likelihood - ranking.runner_up->log_likelihood >= std::log(kOddsAtLeast);
  diagnosis.verdict = Verdict::kTooFewAnswers;
  switch (ranking.best->cause) {
    case Cause::kProcedure: {
      ProcedureFinding finding =
          ProcedureEvidence(*ranking.best->procedure, ranking.best->form, answers);
      if (!far_likelier || finding.explained < kExplainedAtLeast) {
        if (whole)
          TooFew(diagnosis, ranking, answers, kExplainedAtLeast - finding.explained, finding.explained);
        break;
      }
      diagnosis.verdict = Verdict::kProcedure;
      diagnosis.procedure = std::move(finding);
      break;
    }
    case Cause::kFacts:
      if (!far_likelier) {
        if (whole) TooFew(diagnosis, ranking, answers, 0, 0);
        break;
      }
      diagnosis.verdict = Verdict::kFacts;
      diagnosis.facts = FactEvidence(ranking.best->facts, answers);
      break;
    case Cause::kRightMethod:
      if (!whole) break;
      if (!SlipsShown(candidates, answers, diagnosis.wrong_first_checks) ||
          diagnosis.unexplained_wrong < kSlipsAtLeast ||
          2 * diagnosis.wrong_first_checks > diagnosis.recent_tasks || WhereMistakesGather(answers)) {
        TooFew(diagnosis, ranking, answers, kSlipsAtLeast - diagnosis.unexplained_wrong,
               diagnosis.unexplained_wrong);
        break;
      }
      diagnosis.verdict = Verdict::kSlips;
      break;
  }
  if (whole) AddNextSteps(diagnosis, answers, candidates);
  return diagnosis;
}

}  // namespace

Diagnosis DiagnoseAnswers(const std::vector<Answer>& answers) {
  return Weigh(answers, Reach::kWholeVerdict);
}

Diagnosis NamedFindings(const std::vector<Answer>& answers) {
  return Weigh(answers, Reach::kNamedFindings);
}

std::string_view FindingKey(const Diagnosis& diagnosis) {
  switch (diagnosis.verdict) {
    case Verdict::kNoMistakes:
      return "";
    case Verdict::kTooFewAnswers:
      return kTooFewKey;
    case Verdict::kProcedure:
      return diagnosis.procedure->procedure->key;
    case Verdict::kFacts:
      return kFactKey;
    case Verdict::kSlips:
      return kSlipsKey;
  }
  return "";
}

std::string FactKey(DigitPair pair) {
  return std::to_string(pair.smaller) + "+" + std::to_string(pair.larger);
}

}  // namespace diagnosis
