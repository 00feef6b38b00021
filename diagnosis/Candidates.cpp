// Each candidate scored over all the answers with the same slip model, so only what it writes
// differs between them.
#include "diagnosis/Candidates.h"

#include <utility>

#include "diagnosis/Catalogue.h"
#include "diagnosis/Digits.h"
#include "diagnosis/SlipModel.h"

namespace diagnosis {
namespace {

// Slip shapes of one answer by the answer meant: many candidates mean the same one for a task (the
// right sum where their procedure does not go wrong), and telling a slip's shape is most of scoring.
class AnswerShapes {
 public:
  void Start(int32_t shown) {
    shown_ = shown;
    known_.clear();
  }
  double Of(int32_t intended) {
    for (const auto& [meant, shape] : known_) {
      if (meant == intended) return shape;
    }
    return known_.emplace_back(intended, LogSlipShape(shown_, intended)).second;
  }

 private:
  int32_t shown_ = -1;
  std::vector<std::pair<int32_t, double>> known_;
};

// Answer by answer, every candidate at once, each candidate's shapes still summed in the answers'
// order.
void Score(std::vector<Candidate>& candidates, const std::vector<Answer>& answers,
           const SlipRate& rate) {
  std::vector<double> shapes(candidates.size(), 0);
  for (Candidate& candidate : candidates) candidate.slips = 0;
  AnswerShapes answer_shapes;
  for (const Answer& answer : answers) {
    answer_shapes.Start(answer.shown);
    for (size_t index = 0; index < candidates.size(); ++index) {
      const int32_t intended = candidates[index].Writes(answer.first, answer.second);
      if (answer.shown == intended) continue;
      ++candidates[index].slips;
      shapes[index] += answer_shapes.Of(intended);
    }
  }
  for (size_t index = 0; index < candidates.size(); ++index) {
    candidates[index].log_likelihood += shapes[index] + rate.LogChanceOf(candidates[index].slips);
  }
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
  Score(candidates, answers, rate);
  return candidates;
}

}  // namespace diagnosis
