// The table of results, unknown (-1) until a fact is set.
#include "diagnosis/FactTable.h"

namespace diagnosis {

std::array<std::array<int8_t, 10>, 10> FactTable::FilledWithUnknown() {
  std::array<std::array<int8_t, 10>, 10> results;
  for (auto& row : results) row.fill(-1);
  return results;
}

std::vector<std::pair<DigitPair, int>> FactTable::Entries() const {
  std::vector<std::pair<DigitPair, int>> entries;
  for (int smaller = 0; smaller < 10; ++smaller) {
    // Starting at the smaller digit skips the half of the table that ResultOf, which sorts its two
    // digits, never reads.
    for (int larger = smaller; larger < 10; ++larger) {
      if (results_[smaller][larger] >= 0)
        entries.push_back({{smaller, larger}, results_[smaller][larger]});
    }
  }
  return entries;
}

// An empty table: with every entry at -1, ResultOf falls back to a + b, so 7 and 8 give 15.
const FactTable& AllKnown() {
  static const FactTable known;
  return known;
}

}  // namespace diagnosis
