// The forms as carry rules handed to one column loop: a rule says what a column writes of its total
// and what it passes on, so a new way of adding is one rule. A column may write more than one digit,
// or none; the forms that read the whole number (a shift, a reversal) are worked on the sum the child
// means.
#include "diagnosis/Forms.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "diagnosis/Digits.h"
#include "diagnosis/TaskKinds.h"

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

// One column as a rule reads it: the digits, the sum the child gives for them, and where it stands.
struct Column {
  int a;
  int b;
  int total;         // a + b as the child gives it, or the lone digit
  int place;         // 0 the units
  bool both;         // both addends have a digit here
  bool leftmost;     // the last column worked
  bool last_shared;  // the leftmost where both have a digit
};

// What a column writes (kNothing: no digit at all) and what it passes on.
struct Step {
  int64_t write;
  int carry;
};
constexpr int64_t kNothing = -1;

// The digits of both addends taken apart once: a form reads every column, some more than once.
class Columns {
 public:
  Columns(int32_t first, int32_t second, const FactTable& facts)
      : count_(ColumnCount(first, second)), shorter_(std::min(DigitCount(first), DigitCount(second))) {
    for (int place = 0; place < count_; ++place) {
      const int a = first % 10;
      const int b = second % 10;
      const bool both = place < shorter_;
      columns_[place] = {a,
                         b,
                         both ? facts.ResultOf(a, b) : a + b,
                         place,
                         both,
                         place + 1 == count_,
                         place + 1 == shorter_};
      first /= 10;
      second /= 10;
    }
  }
  int Count() const { return count_; }
  const Column& At(int place) const { return columns_[place]; }

 private:
  static constexpr int kMostDigits = 10;  // of an int32_t
  int count_;
  int shorter_;
  std::array<Column, kMostDigits> columns_;  // the first count_ set
};

// Right to left, each column's step given by `rule` from the column and the carry coming in.
template <typename Rule>
int64_t RightToLeft(int32_t first, int32_t second, const FactTable& facts, Rule rule) {
  const Columns columns(first, second, facts);
  Writing writing;
  int carry = 0;
  for (int place = 0; place < columns.Count(); ++place) {
    const Step step = rule(columns.At(place), carry);
    if (step.write != kNothing) writing.PutLeft(step.write);
    carry = step.carry;
  }
  return writing.Number();
}

// The right step on a column's total as given: its units written, its tens carried, the leftmost
// column written whole.
Step RightStep(int total, bool leftmost) {
  return leftmost ? Step{total, 0} : Step{total % 10, total / 10};
}
Step Right(const Column& column, int carry) { return RightStep(column.total + carry, column.leftmost); }

// From the left, each column's carry going into the column on its right; the units have no column
// after them, so `units_whole` decides whether their carry is written or lost.
int64_t FromTheLeft(int32_t first, int32_t second, const FactTable& facts, bool units_whole) {
  const Columns columns(first, second, facts);
  int64_t written = 0;
  int carry = 0;
  for (int place = columns.Count() - 1; place > 0; --place) {
    const int sum = columns.At(place).total + carry;
    written = written * 10 + sum % 10;
    carry = sum / 10;
  }
  const int units = columns.At(0).total + carry;
  return units_whole ? written * PowerOfTen(DigitCount(units)) + units : written * 10 + units % 10;
}

// The one-digit addend repeated under every digit of the other: 47 + 5 read as 47 + 55.
int32_t RepeatedUnder(int32_t longer, int digit) {
  int32_t repeated = 0;
  for (int place = 0; place < DigitCount(longer); ++place) {
    repeated += digit * static_cast<int32_t>(PowerOfTen(place));
  }
  return repeated;
}

bool ZeroInColumn(const Column& column) { return column.both && (column.a == 0 || column.b == 0); }

// A two-digit number read from its units: 19 as 91, 40 as 4.
int32_t ReadBackwards(int32_t number) {
  return DigitCount(number) == 2 ? number % 10 * 10 + number / 10 : number;
}

}  // namespace

int64_t RightSum(int32_t first, int32_t second) { return int64_t{first} + second; }

int64_t RightWithFacts(int32_t first, int32_t second, const FactTable& facts) {
  return RightToLeft(first, second, facts, Right);
}

int64_t ColumnSumsWritten(int32_t first, int32_t second, const FactTable& facts) {
  return RightToLeft(first, second, facts, [](const Column& column, int) {
    return Step{column.total, 0};
  });
}

int64_t CarryIgnoredLeftmostWhole(int32_t first, int32_t second, const FactTable& facts) {
  return RightToLeft(first, second, facts,
                     [](const Column& column, int) { return RightStep(column.total, column.leftmost); });
}

int64_t CarryIgnored(int32_t first, int32_t second, const FactTable& facts) {
  return RightToLeft(first, second, facts, [](const Column& column, int) {
    return Step{column.total % 10, 0};
  });
}

int64_t FinalCarryDropped(int32_t first, int32_t second, const FactTable& facts) {
  return RightToLeft(first, second, facts, [](const Column& column, int carry) {
    return RightStep(column.total + carry, false);
  });
}

int64_t TensWritten(int32_t first, int32_t second, const FactTable& facts) {
  return RightToLeft(first, second, facts, [](const Column& column, int carry) {
    const int sum = column.total + carry;
    return sum >= 10 && !column.leftmost ? Step{sum / 10, sum % 10} : Step{sum, 0};
  });
}

int64_t LeftToRightUnitsWhole(int32_t first, int32_t second, const FactTable& facts) {
  return FromTheLeft(first, second, facts, true);
}

int64_t LeftToRight(int32_t first, int32_t second, const FactTable& facts) {
  return FromTheLeft(first, second, facts, false);
}

int64_t AddedToEveryColumn(int32_t first, int32_t second, const FactTable& facts) {
  if (!HasOneDigitAddend(first, second)) return RightWithFacts(first, second, facts);
  const int32_t longer = std::max(first, second);
  return RightWithFacts(longer, RepeatedUnder(longer, std::min(first, second)), facts);
}

int64_t AddedToEveryColumnWhole(int32_t first, int32_t second, const FactTable& facts) {
  if (!HasOneDigitAddend(first, second)) return RightWithFacts(first, second, facts);
  const int32_t longer = std::max(first, second);
  return ColumnSumsWritten(longer, RepeatedUnder(longer, std::min(first, second)), facts);
}

int64_t AllDigitsAdded(int32_t first, int32_t second, const FactTable& facts) {
  if (!HasOneDigitAddend(first, second)) return RightWithFacts(first, second, facts);
  int64_t total = 0;
  for (int32_t rest = first; rest > 0; rest /= 10) total += rest % 10;
  for (int32_t rest = second; rest > 0; rest /= 10) total += rest % 10;
  return total;
}

int64_t Misaligned(int32_t first, int32_t second, const FactTable& facts) {
  const int gap = DigitCount(first) - DigitCount(second);
  if (gap >= 0) return RightWithFacts(first, static_cast<int32_t>(second * PowerOfTen(gap)), facts);
  return RightWithFacts(static_cast<int32_t>(first * PowerOfTen(-gap)), second, facts);
}

int64_t ZeroCarryKept(int32_t first, int32_t second, const FactTable& facts) {
  return RightToLeft(first, second, facts, [](const Column& column, int carry) {
    return RightStep((ZeroInColumn(column) ? 0 : column.total) + carry, column.leftmost);
  });
}

// The column that "makes 0" swallows the carry coming into it as well.
int64_t ZeroCarryLost(int32_t first, int32_t second, const FactTable& facts) {
  return RightToLeft(first, second, facts, [](const Column& column, int carry) {
    return ZeroInColumn(column) ? Step{0, 0} : Right(column, carry);
  });
}

int64_t ZeroAsOne(int32_t first, int32_t second, const FactTable& facts) {
  return RightToLeft(first, second, facts, [](const Column& column, int carry) {
    return RightStep((ZeroInColumn(column) ? column.a + column.b + 1 : column.total) + carry,
                     column.leftmost);
  });
}

// Every column after the units adds a 1: where a carry is due it is the true one (a column's total
// never reaches 20, so its carry is never more), everywhere else it is invented.
int64_t CarryInvented(int32_t first, int32_t second, const FactTable& facts) {
  return RightToLeft(first, second, facts, [](const Column& column, int) {
    return Step{RightStep(column.total + (column.place > 0 ? 1 : 0), column.leftmost).write, 0};
  });
}

int64_t ShiftedLeft(int32_t first, int32_t second, const FactTable& facts) {
  return RightWithFacts(first, second, facts) * 10;
}

// A one-digit sum shifted right leaves nothing to write: not a way this form shows.
int64_t ShiftedRight(int32_t first, int32_t second, const FactTable& facts) {
  const int64_t sum = RightWithFacts(first, second, facts);
  return sum >= 10 ? sum / 10 : sum;
}

int64_t Reversed(int32_t first, int32_t second, const FactTable& facts) {
  int64_t reversed = 0;
  for (int64_t rest = RightWithFacts(first, second, facts); rest > 0; rest /= 10)
    reversed = reversed * 10 + rest % 10;
  return reversed;
}

// The units' total under the tens and the tens' under the units: each column's total, nothing
// carried, put down in the mirrored order.
int64_t ColumnTotalsReversed(int32_t first, int32_t second, const FactTable& facts) {
  const Columns columns(first, second, facts);
  Writing writing;
  for (int place = columns.Count() - 1; place >= 0; --place) writing.PutLeft(columns.At(place).total);
  return writing.Number();
}

// Counting on from the larger digit and counting it too: one less, where the smaller digit is 3 or
// more (smaller sums are known by heart); the carry comes on top, as the research's 47 + 38 -> 74.
int64_t CountingOn(int32_t first, int32_t second, const FactTable& facts) {
  return RightToLeft(first, second, facts, [](const Column& column, int carry) {
    const bool counted = column.both && std::min(column.a, column.b) >= 3;
    return RightStep((counted ? column.a + column.b - 1 : column.total) + carry, column.leftmost);
  });
}

// The difference of each column's digits; a lone digit is written down.
int64_t ColumnDifference(int32_t first, int32_t second, const FactTable& facts) {
  return RightToLeft(first, second, facts, [](const Column& column, int) {
    return Step{column.both ? std::abs(column.a - column.b) : column.total, 0};
  });
}

// Only the columns where both numbers have a digit, the leftmost of them written whole.
int64_t SharedOnly(int32_t first, int32_t second, const FactTable& facts) {
  return RightToLeft(first, second, facts, [](const Column& column, int carry) {
    return column.both ? RightStep(column.total + carry, column.last_shared) : Step{kNothing, 0};
  });
}

// Every two-digit addend read from its units: 3 + 15 as 3 + 51, 47 + 38 as 74 + 83.
int64_t OperandReversed(int32_t first, int32_t second, const FactTable& facts) {
  return RightWithFacts(ReadBackwards(first), ReadBackwards(second), facts);
}

// Only a two-digit addend beside a one-digit one, where the child reads the teen or the ty alone.
int64_t OperandReversedBesideOneDigit(int32_t first, int32_t second, const FactTable& facts) {
  if (!HasOneDigitAddend(first, second)) return RightWithFacts(first, second, facts);
  return OperandReversed(first, second, facts);
}

}  // namespace diagnosis::forms
