// The kinds read column by column, as the child meets them.
#include "diagnosis/TaskKinds.h"

#include <algorithm>

#include "diagnosis/Digits.h"

namespace diagnosis {

int CarryCount(int32_t first, int32_t second) {
  int carries = 0;
  int carry = 0;
  for (int place = 0; place < ColumnCount(first, second); ++place) {
    carry = (DigitAt(first, place) + DigitAt(second, place) + carry) / 10;
    carries += carry;
  }
  return carries;
}

bool NeedsCarry(int32_t first, int32_t second) { return CarryCount(first, second) > 0; }

// A 0 beside nothing (the tens of 47 + 5) is no 0 in a column: the child writes the digit down.
bool HasZeroInColumn(int32_t first, int32_t second) {
  const int shared = std::min(DigitCount(first), DigitCount(second));
  for (int place = 0; place < shared; ++place) {
    if (DigitAt(first, place) == 0 || DigitAt(second, place) == 0) return true;
  }
  return false;
}

// Two one-digit addends are a single sum, not a number of one digit set under a longer one.
bool HasOneDigitAddend(int32_t first, int32_t second) {
  return std::min(DigitCount(first), DigitCount(second)) == 1 &&
         std::max(DigitCount(first), DigitCount(second)) > 1;
}

bool IsOfKind(TaskKind kind, int32_t first, int32_t second) {
  switch (kind) {
    case TaskKind::kCarry:
      return NeedsCarry(first, second);
    case TaskKind::kZeroInColumn:
      return HasZeroInColumn(first, second);
    case TaskKind::kOneDigitAddend:
      return HasOneDigitAddend(first, second);
  }
  return false;
}

std::string_view WhereKey(TaskKind kind) {
  switch (kind) {
    case TaskKind::kCarry:
      return "where-carry";
    case TaskKind::kZeroInColumn:
      return "where-zero";
    case TaskKind::kOneDigitAddend:
      return "where-one-digit";
  }
  return "";
}

}  // namespace diagnosis
