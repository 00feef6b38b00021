// The search for facts: greedy, one pair at a time, trying only results that some wrong answer shows.
#include "diagnosis/Facts.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "diagnosis/Digits.h"
#include "diagnosis/SlipModel.h"

namespace diagnosis {
namespace {

constexpr int kLargestResult = 18;
constexpr int kPairs = 45;  // two digits of 0..8, smaller first
constexpr int kMostFacts = 8;
// A fact is the same wrong result again and again: twice at least, and in most of its meetings.
constexpr int kSameResultAtLeast = 2;

DigitPair PairOf(int a, int b) { return {std::min(a, b), std::max(a, b)}; }

int SharedColumns(int32_t first, int32_t second) {
  return std::min(DigitCount(first), DigitCount(second));
}

// The carry coming into `place` under `facts`.
int CarryInto(const FactTable& facts, int32_t first, int32_t second, int place) {
  int carry = 0;
  for (int column = 0; column < place; ++column) {
    carry = (facts.ResultOf(DigitAt(first, column), DigitAt(second, column)) + carry) / 10;
  }
  return carry;
}

using Candidates = std::map<std::pair<int, int>, int>;  // (pair index, result) -> wrong answers

int PairIndex(DigitPair pair) { return pair.smaller * 10 + pair.larger; }
DigitPair PairAt(int index) { return {index / 10, index % 10}; }

// The results of a column's pair that would make the answer's digits there: the digit less the carry,
// or a whole leftmost total.
void AddCandidates(const FactTable& facts, const Answer& answer, Candidates& candidates) {
  const int columns = ColumnCount(answer.first, answer.second);
  for (int place = 0; place < SharedColumns(answer.first, answer.second); ++place) {
    const int a = DigitAt(answer.first, place);
    const int b = DigitAt(answer.second, place);
    if (facts.Holds(PairOf(a, b))) continue;
    const int carry = CarryInto(facts, answer.first, answer.second, place);
    const int64_t written = answer.shown / PowerOfTen(place);
    const auto add = [&](int64_t result) {
      if (result >= 0 && result <= kLargestResult && result != a + b) {
        ++candidates[{PairIndex(PairOf(a, b)), static_cast<int>(result)}];
      }
    };
    if (place + 1 == columns) {
      add(written - carry);
    } else {
      add(written % 10 - carry);
      add(written % 10 - carry + 10);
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
              const SlipOdds& odds) {
  FactTable tried = facts;
  tried.Set(pair, result);
  Trial trial;
  for (const size_t index : meeting) {
    const Answer& answer = answers[index];
    const int32_t now = WritesWithFacts(tried, answer.first, answer.second);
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
std::set<int> PairsThatCanBeFacts(const std::vector<Answer>& answers, const Meetings& meeting) {
  std::set<int> pairs;
  for (const auto& [pair, indices] : meeting) {
    const auto wrong = std::count_if(indices.begin(), indices.end(),
                                     [&](size_t index) { return answers[index].wrong(); });
    if (wrong >= kSameResultAtLeast && 2 * static_cast<size_t>(wrong) > indices.size())
      pairs.insert(pair);
  }
  return pairs;
}

}  // namespace

std::array<std::array<int8_t, 10>, 10> FactTable::FilledWithUnknown() {
  std::array<std::array<int8_t, 10>, 10> results;
  for (auto& row : results) row.fill(-1);
  return results;
}

int FactTable::ResultOf(int a, int b) const {
  const DigitPair pair = PairOf(a, b);
  const int result = Digits(pair) ? results_[pair.smaller][pair.larger] : -1;
  return result < 0 ? a + b : result;
}

std::vector<std::pair<DigitPair, int>> FactTable::Entries() const {
  std::vector<std::pair<DigitPair, int>> entries;
  for (int smaller = 0; smaller < 10; ++smaller) {
    for (int larger = smaller; larger < 10; ++larger) {
      if (results_[smaller][larger] >= 0)
        entries.push_back({{smaller, larger}, results_[smaller][larger]});
    }
  }
  return entries;
}

int32_t WritesWithFacts(const FactTable& facts, int32_t first, int32_t second) {
  const int columns = ColumnCount(first, second);
  const int shared = SharedColumns(first, second);
  int64_t written = 0;
  int64_t place_value = 1;
  int carry = 0;
  for (int place = 0; place < columns; ++place) {
    const int a = DigitAt(first, place);
    const int b = DigitAt(second, place);
    const int total = (place < shared ? facts.ResultOf(a, b) : a + b) + carry;
    if (place + 1 == columns) {
      written += total * place_value;
    } else {
      written += total % 10 * place_value;
      carry = total / 10;
    }
    place_value *= 10;
  }
  return AsBoxesShow(written);
}

bool Meets(int32_t first, int32_t second, DigitPair pair) {
  for (int place = 0; place < SharedColumns(first, second); ++place) {
    if (PairOf(DigitAt(first, place), DigitAt(second, place)) == pair) return true;
  }
  return false;
}

double FactPenalty() { return std::log(static_cast<double>(kPairs * kLargestResult)); }

FactTable FitFacts(const std::vector<Answer>& answers) {
  Meetings meeting;
  for (size_t index = 0; index < answers.size(); ++index) {
    for (int place = 0; place < SharedColumns(answers[index].first, answers[index].second); ++place) {
      std::vector<size_t>& list = meeting[PairIndex(
          PairOf(DigitAt(answers[index].first, place), DigitAt(answers[index].second, place)))];
      if (list.empty() || list.back() != index) list.push_back(index);
    }
  }
  const std::set<int> can_be_facts = PairsThatCanBeFacts(answers, meeting);
  const SlipRate rate(static_cast<int>(answers.size()));
  FactTable facts;
  std::vector<int32_t> intended;
  for (const Answer& answer : answers) intended.push_back(answer.right);
  for (int fact = 0; fact < kMostFacts; ++fact) {
    Candidates candidates;
    int slips = 0;
    for (size_t index = 0; index < answers.size(); ++index) {
      if (answers[index].shown == intended[index]) continue;
      ++slips;
      // A box left blank says nothing of the column's result.
      if (answers[index].gapless) AddCandidates(facts, answers[index], candidates);
    }
    const SlipOdds odds(rate.Estimate(slips));
    std::vector<double> as_intended;
    as_intended.reserve(answers.size());
    for (size_t index = 0; index < answers.size(); ++index)
      as_intended.push_back(odds.LogChance(answers[index], intended[index]));
    std::pair<DigitPair, int> best{};
    double best_gain = FactPenalty();
    for (const auto& [candidate, wrong] : candidates) {
      if (wrong < kSameResultAtLeast || !can_be_facts.contains(candidate.first)) continue;
      const DigitPair pair = PairAt(candidate.first);
      const Trial trial =
          TryFact(answers, meeting[candidate.first], facts, as_intended, pair, candidate.second, odds);
      if (trial.same_result < kSameResultAtLeast || 2 * trial.same_result <= trial.met) continue;
      if (trial.gain > best_gain) {
        best_gain = trial.gain;
        best = {pair, candidate.second};
      }
    }
    if (best_gain <= FactPenalty()) break;
    facts.Set(best.first, best.second);
    for (const size_t index : meeting[PairIndex(best.first)]) {
      intended[index] = WritesWithFacts(facts, answers[index].first, answers[index].second);
    }
  }
  return facts;
}

}  // namespace diagnosis
