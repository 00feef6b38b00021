// The digits of the numbers in a task and of what the sum boxes show.
#pragma once

#include <cstdint>
#include <string_view>

#include "history/MistakeKind.h"

namespace diagnosis {

// 10 to the `exponent`; the digit of `number` at `place` (0 the units); how many digits it has (0 has
// one). Inline: the diagnosis asks them for every column of every answer under every candidate.
constexpr int64_t PowerOfTen(int exponent) {
  int64_t power = 1;
  while (exponent-- > 0) power *= 10;
  return power;
}
constexpr int DigitAt(int64_t number, int place) {
  return static_cast<int>(number / PowerOfTen(place) % 10);
}
constexpr int DigitCount(int64_t number) {
  int count = 1;
  while (number >= 10) {
    number /= 10;
    ++count;
  }
  return count;
}

// The columns of a task: as many as the longer addend has digits.
constexpr int ColumnCount(int32_t first, int32_t second) {
  return DigitCount(first) > DigitCount(second) ? DigitCount(first) : DigitCount(second);
}

// A total longer than the boxes is typed from the units until they run out: the boxes show its
// rightmost kSumBoxes digits, and that is what an answer is held against.
inline constexpr int64_t kBoxesHold = PowerOfTen(history::kSumBoxes);
constexpr int32_t AsBoxesShow(int64_t number) { return static_cast<int32_t>(number % kBoxesHold); }

// The number the sum boxes (as MistakeKind.h describes them) show, or -1 when they show none: all
// blank, a blank between digits, or more boxes than there are.
constexpr int32_t ShownNumber(std::string_view boxes) {
  if (boxes.size() > static_cast<size_t>(history::kSumBoxes)) return -1;
  const size_t first_digit = boxes.find_first_not_of(history::kBlankBox);
  if (first_digit == std::string_view::npos) return -1;
  int32_t number = 0;
  for (const char box : boxes.substr(first_digit)) {
    if (box < '0' || box > '9') return -1;
    number = number * 10 + (box - '0');
  }
  return number;
}

// The number the child wrote: as ShownNumber, but boxes left blank right of the digits stand for the
// places the digits were moved from, so "__85_" is 850 (the digits one box too far left).
constexpr int32_t WrittenNumber(std::string_view boxes) {
  const size_t last_digit = boxes.find_last_not_of(history::kBlankBox);
  if (last_digit == std::string_view::npos) return -1;
  const int32_t digits = ShownNumber(boxes.substr(0, last_digit + 1));
  return digits < 0
             ? -1
             : digits *
                   static_cast<int32_t>(PowerOfTen(static_cast<int>(boxes.size() - 1 - last_digit)));
}

}  // namespace diagnosis
