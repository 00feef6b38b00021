// Single-digit sums not yet known: the child's method, but some sums of two digits give the same
// wrong result wherever they come.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "diagnosis/Answers.h"
#include "diagnosis/FactTable.h"
#include "diagnosis/Parameters.h"

namespace diagnosis {

// What a child with `facts` writes by the right method: right to left, each column's result from the
// table, the carry its own total makes, the leftmost column written whole.
int32_t WritesWithFacts(const FactTable& facts, int32_t first, int32_t second);

// Whether a column where both addends have a digit adds `pair`.
bool Meets(int32_t first, int32_t second, DigitPair pair);

// What the child means to write for answer `index` of the answers, with `facts`: its method for that
// task (the right one, or a habit it keeps to there).
using WritesFor = std::function<int32_t(size_t index, const FactTable& facts)>;

// The facts the answers show, each added only when it makes them likelier by more than what a
// freely chosen fact could buy by chance (FitFacts searches them one at a time).
FactTable FitFacts(const std::vector<Answer>& answers, const WritesFor& writes,
                   const Parameters& parameters);

// What each free choice of one sum and its result costs.
double FactPenalty();

}  // namespace diagnosis
