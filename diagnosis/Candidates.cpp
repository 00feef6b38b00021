// Each candidate scored over all the answers with the same slip model, so only what it writes
// differs between them.
#include "diagnosis/Candidates.h"

#include "diagnosis/Catalogue.h"
#include "diagnosis/Digits.h"
#include "diagnosis/SlipModel.h"

namespace diagnosis {
namespace {

void Score(Candidate& candidate, const std::vector<Answer>& answers, const SlipRate& rate) {
  double shapes = 0;
  candidate.slips = 0;
  for (const Answer& answer : answers) {
    const int32_t intended = candidate.Writes(answer.first, answer.second);
    if (answer.shown == intended) continue;
    ++candidate.slips;
    shapes += LogSlipShape(answer.shown, intended);
  }
  candidate.log_likelihood += shapes + rate.LogChanceOf(candidate.slips);
}

}  // namespace

int32_t Candidate::Writes(int32_t first, int32_t second) const {
  switch (cause) {
    case Cause::kRightMethod:
      return AsBoxesShow(forms::RightSum(first, second));
    case Cause::kProcedure:
      return diagnosis::Writes(*procedure, form, first, second);
    case Cause::kFacts:
      return WritesWithFacts(facts, first, second);
  }
  return AsBoxesShow(forms::RightSum(first, second));
}

std::vector<Candidate> WeighCandidates(const std::vector<Answer>& answers) {
  const SlipRate rate(static_cast<int>(answers.size()));
  std::vector<Candidate> candidates;
  candidates.push_back({});
  for (const Procedure& procedure : Catalogue()) {
    for (size_t form = 0; form < procedure.forms.size(); ++form) {
      candidates.push_back({Cause::kProcedure, &procedure, form, {}, 0, 0});
    }
  }
  FactTable facts = FitFacts(answers);
  const auto fitted = facts.Entries().size();
  if (fitted > 0) {
    candidates.push_back(
        {Cause::kFacts, nullptr, 0, facts, -FactPenalty() * static_cast<double>(fitted), 0});
  }
  for (Candidate& candidate : candidates) Score(candidate, answers, rate);
  return candidates;
}

}  // namespace diagnosis
