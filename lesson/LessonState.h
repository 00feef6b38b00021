// Everything the addition lesson remembers between two events: pupil, score, task, entry, smiley.
#pragma once

#include <cstdint>

// The sum columns by the letters of the component names: units, tens, hundreds, thousands,
// ten-thousands.
enum class SumColumn : uint8_t { kNone, E, D, S, T, DT };

struct LessonState {
  uint8_t Pupil = 0;   // 0 none yet, else a pupil number of lesson/Pupils.h
  uint8_t TaskNo = 0;  // 1..10 pick the reward smiley; 11 only in the task after the tenth
  uint8_t S1E = 0;     // digits of the first addend: units, tens, hundreds
  uint8_t S1D = 0;
  uint8_t S1S = 0;
  uint8_t S2E = 0;  // digits of the second addend
  uint8_t S2D = 0;
  uint8_t S2S = 0;
  uint8_t CarryD = 0;    // 1: a carry from the units into the tens is pending
  uint8_t CarryS = 0;    // 1: a carry from the tens into the hundreds is pending
  bool FilledS = false;  // a typed digit stands in the sum box of that column
  bool FilledT = false;
  bool FilledDT = false;
  SumColumn SelColumn = SumColumn::kNone;  // where the next typed digit goes
  int32_t S1 = 0;
  int32_t S2 = 0;
  int32_t RightSum = 0;
  int32_t EnteredSum = 0;
  int32_t Score = 0;
  int32_t SmileLeft = 0;
  int32_t SmileTop = 0;

  bool operator==(const LessonState&) const = default;
};
