// The single-digit sums a child gives: a pair of digits and the result written for it.
#pragma once

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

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
    results_[pair.smaller][pair.larger] = static_cast<int8_t>(result);
  }
  int ResultOf(int a, int b) const {
    const int result = a <= b ? results_[a][b] : results_[b][a];
    return result < 0 ? a + b : result;
  }
  bool Holds(DigitPair pair) const { return results_[pair.smaller][pair.larger] >= 0; }
  bool Empty() const { return Entries().empty(); }
  std::vector<std::pair<DigitPair, int>> Entries() const;

 private:
  std::array<std::array<int8_t, 10>, 10> results_ = FilledWithUnknown();
  static std::array<std::array<int8_t, 10>, 10> FilledWithUnknown();
};

// The facts every sum of a child who knows them all gives.
const FactTable& AllKnown();

}  // namespace diagnosis
