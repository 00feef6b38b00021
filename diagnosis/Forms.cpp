// The columns of each form, right to left unless the form itself goes from the left. A carry is
// whatever the form passes on, and a column may write more than one digit.
#include "diagnosis/Forms.h"

#include <algorithm>
#include <array>

#include "diagnosis/Digits.h"

namespace diagnosis::forms {
namespace {

// The child's writing, built from the units outwards: each column puts its group of digits to the
// left of what is written already, so a two-digit group takes two places. The place value runs
// unsigned: past the last group it may outgrow what a number holds without being used.
class Writing {
 public:
  void PutLeft(int64_t group) {
    written_ += group * static_cast<int64_t>(place_value_);
    place_value_ *= 10;
    for (int64_t rest = group; rest >= 10; rest /= 10) place_value_ *= 10;
  }
  int64_t Number() const { return written_; }

 private:
  int64_t written_ = 0;
  uint64_t place_value_ = 1;
};

struct Column {
  int a;
  int b;
  bool both;  // both addends have a digit here
};

// The digits of both addends taken apart once: a form reads every column, some more than once.
class Columns {
 public:
  Columns(int32_t first, int32_t second)
      : count_(ColumnCount(first, second)), shorter_(std::min(DigitCount(first), DigitCount(second))) {
    for (int place = 0; place < count_; ++place) {
      first_[place] = first % 10;
      second_[place] = second % 10;
      first /= 10;
      second /= 10;
    }
  }
  int Count() const { return count_; }
  Column At(int place) const { return {first_[place], second_[place], place < shorter_}; }
  int Total(int place) const { return first_[place] + second_[place]; }

 private:
  static constexpr int kMostDigits = 10;  // of an int32_t
  int count_;
  int shorter_;
  std::array<int, kMostDigits> first_{};
  std::array<int, kMostDigits> second_{};
};

// Right to left with the right carries, the column's total given by `total`; a carry out of the
// leftmost column makes a new digit.
template <typename Total>
int64_t WithCarries(int32_t first, int32_t second, Total total) {
  const Columns digits(first, second);
  const int columns = digits.Count();
  Writing writing;
  int carry = 0;
  for (int place = 0; place < columns; ++place) {
    const int sum = total(digits.At(place), place) + carry;
    writing.PutLeft(place + 1 == columns ? sum : sum % 10);
    carry = sum / 10;
  }
  return writing.Number();
}

// Every column on its own, nothing carried; `group` is what the column writes of its total.
template <typename Group>
int64_t WithoutCarries(int32_t first, int32_t second, Group group) {
  const Columns digits(first, second);
  const int columns = digits.Count();
  Writing writing;
  for (int place = 0; place < columns; ++place) {
    writing.PutLeft(group(digits.Total(place), place + 1 == columns));
  }
  return writing.Number();
}

// From the left, each column's carry going into the column on its right; the units have no column
// after them, so `units_whole` decides whether their carry is written or lost.
int64_t FromTheLeft(int32_t first, int32_t second, bool units_whole) {
  const Columns digits(first, second);
  int64_t written = 0;
  int carry = 0;
  for (int place = digits.Count() - 1; place > 0; --place) {
    const int sum = digits.Total(place) + carry;
    written = written * 10 + sum % 10;
    carry = sum / 10;
  }
  const int units = digits.Total(0) + carry;
  return units_whole ? written * PowerOfTen(DigitCount(units)) + units : written * 10 + units % 10;
}

bool OneDigitAddend(int32_t first, int32_t second) {
  return std::min(DigitCount(first), DigitCount(second)) == 1 &&
         std::max(DigitCount(first), DigitCount(second)) > 1;
}

// The one-digit addend repeated under every digit of the other: 47 + 5 read as 47 + 55.
int32_t RepeatedUnder(int32_t longer, int digit) {
  int32_t repeated = 0;
  for (int place = 0; place < DigitCount(longer); ++place) {
    repeated += digit * static_cast<int32_t>(PowerOfTen(place));
  }
  return repeated;
}

template <typename Zero>
int64_t WithZeroAs(int32_t first, int32_t second, Zero zero) {
  return WithCarries(first, second, [zero](const Column& column, int) {
    return column.both && (column.a == 0 || column.b == 0) ? zero(column.a + column.b)
                                                           : column.a + column.b;
  });
}

}  // namespace

int64_t RightSum(int32_t first, int32_t second) { return int64_t{first} + second; }

int64_t ColumnSumsWritten(int32_t first, int32_t second) {
  return WithoutCarries(first, second, [](int total, bool) { return total; });
}

int64_t CarryIgnoredLeftmostWhole(int32_t first, int32_t second) {
  return WithoutCarries(first, second,
                        [](int total, bool leftmost) { return leftmost ? total : total % 10; });
}

int64_t CarryIgnored(int32_t first, int32_t second) {
  return WithoutCarries(first, second, [](int total, bool) { return total % 10; });
}

int64_t FinalCarryDropped(int32_t first, int32_t second) {
  return RightSum(first, second) % PowerOfTen(ColumnCount(first, second));
}

int64_t TensWritten(int32_t first, int32_t second) {
  const Columns digits(first, second);
  const int columns = digits.Count();
  Writing writing;
  int carry = 0;
  for (int place = 0; place < columns; ++place) {
    const int sum = digits.Total(place) + carry;
    const bool overflows = sum >= 10 && place + 1 < columns;
    writing.PutLeft(overflows ? sum / 10 : sum);
    carry = overflows ? sum % 10 : 0;
  }
  return writing.Number();
}

int64_t LeftToRightUnitsWhole(int32_t first, int32_t second) { return FromTheLeft(first, second, true); }

int64_t LeftToRight(int32_t first, int32_t second) { return FromTheLeft(first, second, false); }

int64_t AddedToEveryColumn(int32_t first, int32_t second) {
  if (!OneDigitAddend(first, second)) return RightSum(first, second);
  const int32_t longer = std::max(first, second);
  return RightSum(longer, RepeatedUnder(longer, std::min(first, second)));
}

int64_t AddedToEveryColumnWhole(int32_t first, int32_t second) {
  if (!OneDigitAddend(first, second)) return RightSum(first, second);
  const int32_t longer = std::max(first, second);
  return ColumnSumsWritten(longer, RepeatedUnder(longer, std::min(first, second)));
}

int64_t AllDigitsAdded(int32_t first, int32_t second) {
  if (!OneDigitAddend(first, second)) return RightSum(first, second);
  const Columns digits(first, second);
  int64_t total = 0;
  for (int place = 0; place < digits.Count(); ++place) total += digits.Total(place);
  return total;
}

int64_t Misaligned(int32_t first, int32_t second) {
  const int gap = DigitCount(first) - DigitCount(second);
  if (gap >= 0) return first + second * PowerOfTen(gap);
  return second + first * PowerOfTen(-gap);
}

int64_t ZeroCarryKept(int32_t first, int32_t second) {
  return WithZeroAs(first, second, [](int) { return 0; });
}

// The column that "makes 0" swallows the carry coming into it as well.
int64_t ZeroCarryLost(int32_t first, int32_t second) {
  const Columns digits(first, second);
  const int columns = digits.Count();
  Writing writing;
  int carry = 0;
  for (int place = 0; place < columns; ++place) {
    const Column column = digits.At(place);
    const bool zero = column.both && (column.a == 0 || column.b == 0);
    const int sum = zero ? 0 : column.a + column.b + carry;
    writing.PutLeft(place + 1 == columns ? sum : sum % 10);
    carry = sum / 10;
  }
  return writing.Number();
}

int64_t ZeroAsOne(int32_t first, int32_t second) {
  return WithZeroAs(first, second, [](int other) { return other + 1; });
}

// Every column after the units adds a 1: where a carry is due it is the true one (a column's total
// never reaches 20, so its carry is never more), everywhere else it is invented.
int64_t CarryInvented(int32_t first, int32_t second) {
  const Columns digits(first, second);
  const int columns = digits.Count();
  Writing writing;
  for (int place = 0; place < columns; ++place) {
    const int sum = digits.Total(place) + (place > 0 ? 1 : 0);
    writing.PutLeft(place + 1 == columns ? sum : sum % 10);
  }
  return writing.Number();
}

int64_t ShiftedLeft(int32_t first, int32_t second) { return RightSum(first, second) * 10; }

// A one-digit sum shifted right leaves nothing to write: not a way this form shows.
int64_t ShiftedRight(int32_t first, int32_t second) {
  const int64_t sum = RightSum(first, second);
  return sum >= 10 ? sum / 10 : sum;
}

int64_t Reversed(int32_t first, int32_t second) {
  const int64_t sum = RightSum(first, second);
  int64_t reversed = 0;
  for (int64_t rest = sum < 0 ? -sum : sum; rest > 0; rest /= 10) reversed = reversed * 10 + rest % 10;
  return reversed;
}

// The units' total under the tens and the tens' under the units: each column's total, nothing
// carried, put down in the mirrored order.
int64_t ColumnTotalsReversed(int32_t first, int32_t second) {
  const Columns digits(first, second);
  Writing writing;
  for (int place = digits.Count() - 1; place >= 0; --place) {
    writing.PutLeft(digits.Total(place));
  }
  return writing.Number();
}

}  // namespace diagnosis::forms
