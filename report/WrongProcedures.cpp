// Each wrong procedure worked through the columns the way a child following it would write them.
#include "report/WrongProcedures.h"

#include <algorithm>
#include <string>

#include "history/MistakeKind.h"

namespace report {
namespace {

int ColumnCount(int32_t first, int32_t second) {
  return std::max(DigitCount(first), DigitCount(second));
}

int32_t CarryIgnored(int32_t first, int32_t second) {
  int32_t written = 0;
  for (int place = 0; place < ColumnCount(first, second); ++place) {
    written += (DigitAt(first, place) + DigitAt(second, place)) % 10 * PowerOfTen(place);
  }
  return written;
}

// Right to left; `column_sum` gives a column's total from its digits, the carry in and its place,
// `digit_of` the digit written for that total. A carry out of the last column makes a new digit.
template <typename ColumnSum, typename DigitOf>
int32_t RightToLeft(int32_t first, int32_t second, ColumnSum column_sum, DigitOf digit_of) {
  const int columns = ColumnCount(first, second);
  int32_t written = 0;
  int carry = 0;
  for (int place = 0; place < columns; ++place) {
    const int total = column_sum(DigitAt(first, place), DigitAt(second, place), carry, place);
    written += digit_of(total) * PowerOfTen(place);
    carry = total >= 10 ? 1 : 0;
  }
  return written + carry * PowerOfTen(columns);
}

int32_t CarryInvented(int32_t first, int32_t second) {
  return RightToLeft(
      first, second, [](int a, int b, int, int place) { return a + b + (place > 0 ? 1 : 0); },
      [](int total) { return total % 10; });
}

int32_t TensWritten(int32_t first, int32_t second) {
  return RightToLeft(
      first, second, [](int a, int b, int carry, int) { return a + b + carry; },
      [](int total) { return total >= 10 ? total / 10 : total; });
}

int32_t Zero(int32_t first, int32_t second) {
  const int shorter = std::min(DigitCount(first), DigitCount(second));
  // A zero total carries nothing on: the carry coming into such a column is lost.
  return RightToLeft(
      first, second,
      [shorter](int a, int b, int carry, int place) {
        return place < shorter && (a == 0 || b == 0) ? 0 : a + b + carry;
      },
      [](int total) { return total % 10; });
}

int32_t Misaligned(int32_t first, int32_t second) {
  const int gap = DigitCount(first) - DigitCount(second);
  if (gap > 0) return first + second * PowerOfTen(gap);
  return second + first * PowerOfTen(-gap);
}

// The carry out of the units has no column left to go to and is lost.
int32_t LeftToRight(int32_t first, int32_t second) {
  int32_t written = 0;
  int carry = 0;
  for (int place = ColumnCount(first, second) - 1; place >= 0; --place) {
    const int total = DigitAt(first, place) + DigitAt(second, place) + carry;
    written += total % 10 * PowerOfTen(place);
    carry = total / 10;
  }
  return written;
}

int32_t Reversed(int32_t sum) {
  std::string digits = std::to_string(sum);
  std::reverse(digits.begin(), digits.end());
  return std::stoi(digits);
}

}  // namespace

std::string_view ProcedureKey(Procedure procedure) {
  switch (procedure) {
    case Procedure::kFinalCarryDropped:
      return "final-carry-dropped";
    case Procedure::kCarryIgnored:
      return "carry-ignored";
    case Procedure::kCarryInvented:
      return "carry-invented";
    case Procedure::kTensWritten:
      return "tens-written";
    case Procedure::kZero:
      return "zero";
    case Procedure::kMisaligned:
      return "misaligned";
    case Procedure::kLeftToRight:
      return "left-to-right";
    case Procedure::kShiftedLeft:
    case Procedure::kShiftedRight:
      return "shifted";
    case Procedure::kReversed:
      return "reversed";
  }
  return "?";
}

int32_t Written(Procedure procedure, int32_t first, int32_t second) {
  const int32_t sum = first + second;
  switch (procedure) {
    case Procedure::kFinalCarryDropped:
      return sum % PowerOfTen(ColumnCount(first, second));
    case Procedure::kCarryIgnored:
      return CarryIgnored(first, second);
    case Procedure::kCarryInvented:
      return CarryInvented(first, second);
    case Procedure::kTensWritten:
      return TensWritten(first, second);
    case Procedure::kZero:
      return Zero(first, second);
    case Procedure::kMisaligned:
      return Misaligned(first, second);
    case Procedure::kLeftToRight:
      return LeftToRight(first, second);
    case Procedure::kShiftedLeft:
      return sum * 10;
    case Procedure::kShiftedRight:
      // A one-digit sum shifted right leaves nothing to write: not a way this procedure shows.
      return sum >= 10 ? sum / 10 : sum;
    case Procedure::kReversed:
      return Reversed(sum);
  }
  return sum;
}

int32_t ShownNumber(std::string_view boxes) {
  const size_t first_digit = boxes.find_first_not_of(history::kBlankBox);
  if (first_digit == std::string_view::npos) return -1;
  int32_t number = 0;
  for (const char box : boxes.substr(first_digit)) {
    if (box < '0' || box > '9') return -1;
    number = number * 10 + (box - '0');
  }
  return number;
}

}  // namespace report
