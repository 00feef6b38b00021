// The difficulty ladder: how the size of a drawn task follows the pupil's score. Pure, so the
// history and its reports name a task's rung with the very numbers the lesson draws by.
#pragma once

#include <array>
#include <cstdint>

namespace ladder {

// Below this score a units digit is 1 plus a draw from 0..7, so no addend can be 0 yet.
inline constexpr int32_t kZeroUnitsFromScore = 10;
// A hundreds digit is drawn only while the score is above these.
inline constexpr int32_t kFirstHundredsAboveScore = 5;
inline constexpr int32_t kSecondHundredsAboveScore = 10;

inline constexpr int kTopRung = 4;

// 1: two-digit addends without a units 0; 2: the first addend has hundreds; 3: a units digit may be
// 0; 4: both addends have hundreds.
constexpr int Rung(int32_t score) {
  return 1 + (score > kFirstHundredsAboveScore ? 1 : 0) + (score >= kZeroUnitsFromScore ? 1 : 0) +
         (score > kSecondHundredsAboveScore ? 1 : 0);
}

// The first score of each rung, the lowest rung first.
inline constexpr std::array<int32_t, kTopRung> kRungStarts = {
    0, kFirstHundredsAboveScore + 1, kZeroUnitsFromScore, kSecondHundredsAboveScore + 1};
constexpr int32_t RungStart(int rung) { return kRungStarts[rung - 1]; }

// The points still needed for the next rung; 0 on the top rung.
constexpr int32_t PointsToNextRung(int32_t score) {
  for (int rung = 2; rung <= kTopRung; ++rung) {
    if (score < RungStart(rung)) return RungStart(rung) - score;
  }
  return 0;
}

}  // namespace ladder
