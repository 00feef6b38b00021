// The search for facts: greedy, one pair at a time, trying only results that some wrong answer shows.
#include "diagnosis/Facts.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <set>

#include "diagnosis/Digits.h"
#include "diagnosis/Forms.h"
#include "diagnosis/SlipModel.h"

namespace diagnosis {
namespace {

constexpr int kLargestResult = 18;
constexpr int kPairs = 45;  // two digits of 0..8, smaller first

DigitPair PairOf(int a, int b) { return {std::min(a, b), std::max(a, b)}; }

int SharedColumns(int32_t first, int32_t second) {
  return std::min(DigitCount(first), DigitCount(second));
}

using Candidates = std::map<std::pair<int, int>, int>;  // (pair index, result) -> wrong answers

int PairIndex(DigitPair pair) { return pair.smaller * 10 + pair.larger; }
DigitPair PairAt(int index) { return {index / 10, index % 10}; }

// The results of each column's pair that would make the child's method write the answer: tried one
// by one, so a habit's own carries and columns are worked as it works them. Only pairs that can be
// facts are tried.
void AddCandidates(const FactTable& facts, const Answer& answer, size_t index, const WritesFor& writes,
                   const std::set<int>& can_be_facts, int missed_by_at_most, Candidates& candidates) {
  for (int place = 0; place < SharedColumns(answer.first, answer.second); ++place) {
    const int a = DigitAt(answer.first, place);
    const int b = DigitAt(answer.second, place);
    const DigitPair pair = PairOf(a, b);
    if (facts.Holds(pair) || !can_be_facts.contains(PairIndex(pair))) continue;
    for (int result = 0; result <= kLargestResult; ++result) {
      if (result == a + b || std::abs(result - (a + b)) > missed_by_at_most) continue;
      FactTable tried = facts;
      tried.Set(pair, result);
      if (writes(index, tried) == answer.shown) ++candidates[{PairIndex(pair), result}];
    }
  }
}

// The log chances of an answer as meant and of a slip, at one slip rate: a search round tries many
// facts at the same rate.
struct SlipOdds {
  explicit SlipOdds(double slip_rate) : as_meant(std::log(1 - slip_rate)), slip(std::log(slip_rate)) {}
  double LogChance(const Answer& answer, int32_t intended) const {
    return answer.shown == intended ? as_meant : slip + LogSlipShape(answer.shown, intended);
  }
  double as_meant;
  double slip;
};

struct Trial {
  double gain = 0;
  int met = 0;
  int same_result = 0;
};

// `as_intended[index]`: the log chance of answer `index` under the facts found so far.
Trial TryFact(const std::vector<Answer>& answers, const std::vector<size_t>& meeting,
              const FactTable& facts, const std::vector<double>& as_intended, DigitPair pair, int result,
              const SlipOdds& odds, const WritesFor& writes) {
  FactTable tried = facts;
  tried.Set(pair, result);
  Trial trial;
  for (const size_t index : meeting) {
    const Answer& answer = answers[index];
    const int32_t now = writes(index, tried);
    trial.gain += odds.LogChance(answer, now) - as_intended[index];
    ++trial.met;
    if (answer.shown == now && answer.wrong()) ++trial.same_result;
  }
  return trial;
}

using Meetings = std::map<int, std::vector<size_t>>;  // pair index -> answers that meet it

// The pairs whose wrong answers could make the same result often enough, whatever it is: a fact's
// same results are some of them. Most pairs of a child who only slips cannot, and trying them costs
// more than the rest of the search.
std::set<int> PairsThatCanBeFacts(const std::vector<Answer>& answers, const Meetings& meeting,
                                  int same_result_at_least) {
  std::set<int> pairs;
  for (const auto& [pair, indices] : meeting) {
    const auto wrong = std::count_if(indices.begin(), indices.end(),
                                     [&](size_t index) { return answers[index].wrong(); });
    if (wrong >= same_result_at_least && 2 * static_cast<size_t>(wrong) > indices.size())
      pairs.insert(pair);
  }
  return pairs;
}

}  // namespace

int32_t WritesWithFacts(const FactTable& facts, int32_t first, int32_t second) {
  return AsBoxesShow(forms::RightWithFacts(first, second, facts));
}

bool Meets(int32_t first, int32_t second, DigitPair pair) {
  for (int place = 0; place < SharedColumns(first, second); ++place) {
    if (PairOf(DigitAt(first, place), DigitAt(second, place)) == pair) return true;
  }
  return false;
}

double FactPenalty() { return std::log(static_cast<double>(kPairs * kLargestResult)); }

FactTable FitFacts(const std::vector<Answer>& answers, const WritesFor& writes,
                   const Parameters& parameters) {
  const int same_result_at_least = parameters.fact_same_result_at_least;
  Meetings meeting;
  for (size_t index = 0; index < answers.size(); ++index) {
    for (int place = 0; place < SharedColumns(answers[index].first, answers[index].second); ++place) {
      std::vector<size_t>& list = meeting[PairIndex(
          PairOf(DigitAt(answers[index].first, place), DigitAt(answers[index].second, place)))];
      if (list.empty() || list.back() != index) list.push_back(index);
    }
  }
  const std::set<int> can_be_facts = PairsThatCanBeFacts(answers, meeting, same_result_at_least);
  const SlipRate rate(static_cast<int>(answers.size()));
  FactTable facts;
  std::vector<int32_t> intended;
  for (size_t index = 0; index < answers.size(); ++index) intended.push_back(writes(index, facts));
  for (int fact = 0; fact < parameters.facts_at_most; ++fact) {
    Candidates candidates;
    int slips = 0;
    for (size_t index = 0; index < answers.size(); ++index) {
      if (answers[index].shown == intended[index]) continue;
      ++slips;
      // A box left blank says nothing of the column's result.
      if (answers[index].gapless)
        AddCandidates(facts, answers[index], index, writes, can_be_facts,
                      parameters.fact_missed_by_at_most, candidates);
    }
    const SlipOdds odds(rate.Estimate(slips));
    std::vector<double> as_intended;
    as_intended.reserve(answers.size());
    for (size_t index = 0; index < answers.size(); ++index)
      as_intended.push_back(odds.LogChance(answers[index], intended[index]));
    std::pair<DigitPair, int> best{};
    double best_gain = FactPenalty();
    for (const auto& [candidate, wrong] : candidates) {
      if (wrong < same_result_at_least) continue;
      const DigitPair pair = PairAt(candidate.first);
      const Trial trial = TryFact(answers, meeting[candidate.first], facts, as_intended, pair,
                                  candidate.second, odds, writes);
      if (trial.same_result < same_result_at_least || 2 * trial.same_result <= trial.met) continue;
      if (trial.gain > best_gain) {
        best_gain = trial.gain;
        best = {pair, candidate.second};
      }
    }
    if (best_gain <= FactPenalty()) break;
    facts.Set(best.first, best.second);
    for (const size_t index : meeting[PairIndex(best.first)]) {
      intended[index] = writes(index, facts);
    }
  }
  return facts;
}

}  // namespace diagnosis
