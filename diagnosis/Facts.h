// Single-digit sums not yet known: the right method, but some sums of two digits give the same wrong
// result wherever they come.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "diagnosis/Answers.h"

namespace diagnosis {

// The sum of two digits, smaller first.
struct DigitPair {
  int smaller = 0;
  int larger = 0;
  friend bool operator==(const DigitPair&, const DigitPair&) = default;
};

// The results the child gives; a pair not in it is added right.
class FactTable {
 public:
  void Set(DigitPair pair, int result) {
    if (Digits(pair)) results_[pair.smaller][pair.larger] = static_cast<int8_t>(result);
  }
  int ResultOf(int a, int b) const;
  bool Holds(DigitPair pair) const { return Digits(pair) && results_[pair.smaller][pair.larger] >= 0; }
  std::vector<std::pair<DigitPair, int>> Entries() const;

 private:
  // A pair of anything but two digits (a number no task has) is never in the table.
  static constexpr bool Digits(DigitPair pair) {
    return pair.smaller >= 0 && pair.smaller <= 9 && pair.larger >= 0 && pair.larger <= 9;
  }

  std::array<std::array<int8_t, 10>, 10> results_ = FilledWithUnknown();
  static std::array<std::array<int8_t, 10>, 10> FilledWithUnknown();
};

// What a child with `facts` writes: right to left, each column's result from the table, the carry
// its own total makes, the leftmost column written whole.
int32_t WritesWithFacts(const FactTable& facts, int32_t first, int32_t second);

// Whether a column where both addends have a digit adds `pair`.
bool Meets(int32_t first, int32_t second, DigitPair pair);

// The facts the answers show, each added only when it makes them likelier by more than what a
// freely chosen fact could buy by chance (FitFacts searches them one at a time).
FactTable FitFacts(const std::vector<Answer>& answers);

// What each free choice of one sum and its result costs.
double FactPenalty();

}  // namespace diagnosis
