// The single-digit sums a child gives: a pair of digits and the result written for it.
#pragma once

#include <algorithm>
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
    if (Digits(pair)) results_[pair.smaller][pair.larger] = static_cast<int8_t>(result);
  }
  int ResultOf(int a, int b) const {
    const DigitPair pair{std::min(a, b), std::max(a, b)};
    const int result = Digits(pair) ? results_[pair.smaller][pair.larger] : -1;
    return result < 0 ? a + b : result;
  }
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

// The facts every sum of a child who knows them all gives.
const FactTable& AllKnown();

}  // namespace diagnosis
