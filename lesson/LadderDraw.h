// A task drawn by the ladder's rules, apart from the window, for what practises and simulates tasks.
#pragma once

#include <cstdint>
#include <utility>

#include "lesson/Ladder.h"

namespace ladder {

// An addend digit is a draw from 0..8: the digit 9 is never drawn.
inline constexpr int kDigitDraws = 9;

// Whether an addend's hundreds digit is drawn at `score`; below, the addend has two digits.
constexpr bool DrawsHundreds(int32_t score, int32_t hundreds_above_score) {
  return score > hundreds_above_score;
}

// One addend drawn units first, as the lesson draws it; `next(n)` gives 0..n-1.
template <typename Next>
int32_t DrawAddend(int32_t score, int32_t hundreds_above_score, Next& next) {
  const int32_t units = score < kZeroUnitsFromScore ? 1 + next(kDigitDraws - 1) : next(kDigitDraws);
  const int32_t tens = next(kDigitDraws);
  const int32_t hundreds = DrawsHundreds(score, hundreds_above_score) ? next(kDigitDraws) : 0;
  return units + 10 * tens + 100 * hundreds;
}

// Whether the ladder could have drawn first + second at `score`: digits 0..8, a units digit of 0 only
// from kZeroUnitsFromScore, hundreds only where they are drawn, and a sum above 0.
constexpr bool FitsLadder(int32_t first, int32_t second, int32_t score) {
  auto fits = [score](int32_t addend, int32_t hundreds_above_score) {
    const int32_t most = DrawsHundreds(score, hundreds_above_score) ? 999 : 99;
    if (addend < 0 || addend > most) return false;
    if (score < kZeroUnitsFromScore && addend % 10 == 0) return false;
    for (int32_t rest = addend; rest > 0; rest /= 10) {
      if (rest % 10 >= kDigitDraws) return false;
    }
    return true;
  };
  return fits(first, kFirstHundredsAboveScore) && fits(second, kSecondHundredsAboveScore) &&
         first + second > 0;
}

// Both addends for `score`, drawn again whole while their sum is 0.
template <typename Next>
std::pair<int32_t, int32_t> DrawTask(int32_t score, Next& next) {
  while (true) {
    const int32_t first = DrawAddend(score, kFirstHundredsAboveScore, next);
    const int32_t second = DrawAddend(score, kSecondHundredsAboveScore, next);
    if (first + second != 0) return {first, second};
  }
}

}  // namespace ladder
