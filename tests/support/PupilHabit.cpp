// Each habit as the research describes the child doing it: the digits of a column added (with the
// child's own facts), the total written and a carry passed on by the habit's own rule, in the order
// the child takes the columns. Where the research says nothing of a case, the comment says what the
// child is taken to do.
#include "tests/support/PupilHabit.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <vector>

#include "history/MistakeKind.h"

namespace simulated {
namespace {

constexpr int kAbsent = -1;  // no digit of that addend stands in the column

// An addend's digits, units first; kAbsent where it has none.
using Digits = std::vector<int>;

Digits DigitsOf(int32_t number) {
  Digits digits;
  do {
    digits.push_back(number % 10);
    number /= 10;
  } while (number > 0);
  return digits;
}

int DigitAt(const Digits& digits, size_t place) {
  return place < digits.size() ? digits[place] : kAbsent;
}

// counting-on: the smaller digit from which the child no longer knows a sum by heart but counts it,
// counting the start too ("mostly where the smaller digit is 3 or more").
constexpr int kCountedFrom = 3;

// The child's result for the two digits of one column, before any carry. The zero habits are facts
// the child holds about 0 (the research: "takes N + 0 as 0", "as N + 1"), so they live here and
// every column meets them; a column with one digit only has nothing to add.
struct ColumnFacts {
  Habit habit;
  const UnknownFacts& unknown;

  int Sum(int a, int b) const {
    if (a == kAbsent) return b;
    if (b == kAbsent) return a;
    // column-difference: "takes the difference of each column's digits instead of the sum": another
    // operation, so the child's sums, known or not, do not come in.
    if (habit == Habit::kColumnDifference) return std::abs(a - b);
    if ((a == 0 || b == 0) && habit == Habit::kZero) return 0;
    if ((a == 0 || b == 0) && habit == Habit::kZeroAsOne) return a + b + 1;
    const auto known = unknown.find({std::min(a, b), std::max(a, b)});
    if (known != unknown.end()) return known->second;
    // counting-on: "counts the starting number too, so a single-digit sum comes out one less" (8 + 3
    // -> 10); the carry that comes in is added after, rightly ("4 + 3 counted to 6, and the carry: 7").
    if (habit == Habit::kCountingOn && std::min(a, b) >= kCountedFrom) return a + b - 1;
    return a + b;
  }
};

// Column sums before any carry, units first, over the longer addend's columns.
std::vector<int> ColumnSums(const Digits& first, const Digits& second, const ColumnFacts& facts) {
  std::vector<int> sums(std::max(first.size(), second.size()));
  for (size_t place = 0; place < sums.size(); ++place) {
    sums[place] = facts.Sum(DigitAt(first, place), DigitAt(second, place));
  }
  return sums;
}

struct ColumnWriting {
  std::string written;
  int carry = 0;  // into the column the child takes next
};

// How a habit writes one column's total (its digits' sum plus the carry that came in); `last` is
// the column the child takes last, which has no column to carry into.
using WritingRule = ColumnWriting (*)(int total, bool last);

std::string Units(int total) { return std::to_string(total % 10); }

ColumnWriting WriteRight(int total, bool last) {
  if (last) return {std::to_string(total), 0};
  return {Units(total), total / 10};
}

// carry-ignored: "adds each column but never adds the carry; the leftmost column, which has room, is
// usually written whole" (57 + 67 -> 114, 347 + 285 -> 522).
ColumnWriting WriteCarryIgnored(int total, bool last) {
  if (last) return {std::to_string(total), 0};
  return {Units(total), 0};
}

// carry-ignored's other form: "or -> 14", the leftmost column's tens left out as well.
ColumnWriting WriteUnitsOnly(int total, bool) { return {Units(total), 0}; }

// final-carry-dropped: "carries inside the number but leaves out the carry that would make a new
// leftmost digit" (57 + 67 -> 24).
ColumnWriting WriteFinalCarryDropped(int total, bool last) {
  if (last) return {Units(total), 0};
  return {Units(total), total / 10};
}

// tens-written: "in a column that overflows, writes the tens digit and carries the units digit; the
// leftmost column is written whole" (47 + 38: 15, writes 1, carries 5; 4 + 3 + 5 = 12 -> 121). The
// carry may be any digit, so a later column's total may reach 20 and its tens digit 2.
ColumnWriting WriteTensWritten(int total, bool last) {
  if (last || total < 10) return {std::to_string(total), 0};
  return {std::to_string(total / 10), total % 10};
}

// carry-invented: "carries a 1 where none is due" (22 + 61: 2 + 1 = 3, yet a 1 goes on; 2 + 6 + 1 = 9
// -> 93). The example's 93, not 193, shows that the leftmost column invents nothing: it has no column
// to carry into. The research gives one column before it; a child who carries where none is due is
// taken to do so after every column that does not overflow. A column that does overflow carries
// its due 1, as the right method does.
ColumnWriting WriteCarryInvented(int total, bool last) {
  if (last) return {std::to_string(total), 0};
  return {Units(total), total < 10 ? 1 : total / 10};
}

// column-sums-written: "adds each column and writes its whole total under it; nothing is carried"
// (47 + 38 -> 715, 74 + 56 -> 1210).
ColumnWriting WriteWhole(int total, bool) { return {std::to_string(total), 0}; }

// The habit no row describes: "writes 0 under every column that overflows, carrying nothing" (47 + 38
// -> 70). Taken at its word: the leftmost column too gets a 0 when it overflows (57 + 67 -> 00).
ColumnWriting WriteZeroWhereOverflowing(int total, bool) {
  return {total >= 10 ? "0" : std::to_string(total), 0};
}

enum class Order : uint8_t { kFromUnits, kFromLeft };

// What the child writes in each column (units first), taking them in `order` and carrying into the
// column it takes next.
std::vector<std::string> Walk(const std::vector<int>& sums, WritingRule rule, Order order) {
  std::vector<std::string> columns(sums.size());
  int carry = 0;
  for (size_t step = 0; step < sums.size(); ++step) {
    const size_t place = order == Order::kFromUnits ? step : sums.size() - 1 - step;
    ColumnWriting writing = rule(sums[place] + carry, step + 1 == sums.size());
    columns[place] = std::move(writing.written);
    carry = writing.carry;
  }
  return columns;
}

// The answer as read from the left: the columns units first, joined from the leftmost.
std::string Joined(const std::vector<std::string>& columns) {
  return std::accumulate(columns.rbegin(), columns.rend(), std::string());
}

struct Addends {
  Digits first;
  Digits second;

  const Digits& Shorter() const { return first.size() < second.size() ? first : second; }
  const Digits& Longer() const { return first.size() < second.size() ? second : first; }
  // The research's one-digit patterns need one one-digit addend beside a longer one.
  bool OneDigitBesideLonger() const { return Shorter().size() == 1 && Longer().size() > 1; }
};

std::string Walked(const Addends& addends, const ColumnFacts& facts, WritingRule rule,
                   Order order = Order::kFromUnits) {
  return Joined(Walk(ColumnSums(addends.first, addends.second, facts), rule, order));
}

// misaligned: "puts the shorter addend under the left end of the longer one" (425 + 36 -> 785), then
// adds rightly. Addends of one length stand as they should.
std::string Misaligned(const Addends& addends, const ColumnFacts& facts) {
  Digits moved = addends.Shorter();
  moved.insert(moved.begin(), addends.Longer().size() - moved.size(), kAbsent);
  return Walked({addends.Longer(), moved}, facts, WriteRight);
}

// added-to-every-column: "adds a one-digit addend to every digit of the other addend" (52 + 3 -> 85,
// 43 + 5 -> 98): the one digit stands in every column and the child adds rightly, carrying where a
// column overflows (the research has no overflow; a child who adds rightly elsewhere carries here).
// Two addends of two digits or more give it nothing to do: the child adds rightly.
std::string AddedToEveryColumn(const Addends& addends, const ColumnFacts& facts) {
  if (!addends.OneDigitBesideLonger()) return Walked(addends, facts, WriteRight);
  const Digits repeated(addends.Longer().size(), addends.Shorter()[0]);
  return Walked({addends.Longer(), repeated}, facts, WriteRight);
}

// all-digits-added: "with a one-digit addend, adds every digit of both numbers together" (52 + 3 ->
// 10), the total written as one number. This is a running total, not a column's pair of digits, so
// the child's unknown facts do not come in. Without a one-digit addend beside a longer one the child
// adds rightly.
std::string AllDigitsAdded(const Addends& addends, const ColumnFacts& facts) {
  if (!addends.OneDigitBesideLonger()) return Walked(addends, facts, WriteRight);
  const int total = std::accumulate(addends.first.begin(), addends.first.end(), 0) +
                    std::accumulate(addends.second.begin(), addends.second.end(), 0);
  return std::to_string(total);
}

// shared-only: "adds only the columns where both numbers have a digit; the lone digits of the longer
// number are left out" (425 + 36 -> 61, 307 + 45 -> 52), and adds those rightly. The last shared
// column is the last the child takes, so it is written whole, as the right method writes its leftmost
// (475 + 36 -> 111). Addends of one length share every column: the child adds rightly.
std::string SharedOnly(const Addends& addends, const ColumnFacts& facts) {
  Digits shared_of_longer = addends.Longer();
  shared_of_longer.resize(addends.Shorter().size());
  return Walked({shared_of_longer, addends.Shorter()}, facts, WriteRight);
}

// operand-reversed: "reads a two-digit addend backwards" (1 + 19 -> 92, 3 + 15 -> 54), then adds
// what it read rightly. The research's examples set it beside a one-digit addend; a child who reads
// two-digit numbers backwards is taken to read every one so (47 + 38 -> 74 + 83 -> 157), and numbers
// of one or three digits as they stand. 40 read backwards is 04: a number of one digit.
int32_t ReadBackwards(int32_t number) {
  return number >= 10 && number < 100 ? number % 10 * 10 + number / 10 : number;
}

std::string OperandReversed(int32_t first, int32_t second, const ColumnFacts& facts) {
  return Walked({DigitsOf(ReadBackwards(first)), DigitsOf(ReadBackwards(second))}, facts, WriteRight);
}

// reversed: "writes the units' sum under the tens and the tens' sum under the units" (23 + 14 -> 73).
// Each column's sum is made on its own and written whole in the mirrored column: the research notes
// that it differs from the reversed right answer once a column overflows, so no carry is made. With
// three columns the hundreds' sum goes under the units and the tens' stays.
std::string Reversed(const Addends& addends, const ColumnFacts& facts) {
  std::vector<std::string> columns =
      Walk(ColumnSums(addends.first, addends.second, facts), WriteWhole, Order::kFromUnits);
  std::reverse(columns.begin(), columns.end());
  return Joined(columns);
}

// shifted: the right digits typed one box too far left, the units box left empty (85 -> "85_").
std::string ShiftedLeft(const std::string& right) { return right + history::kBlankBox; }

// shifted, the other way: one box too far right, so the units digit has no box and is lost
// (85 -> "8"). A one-digit sum has nowhere to go but its own box: the child writes it there.
std::string ShiftedRight(const std::string& right) {
  return right.size() > 1 ? right.substr(0, right.size() - 1) : right;
}

}  // namespace

std::string_view Key(Habit habit) {
  switch (habit) {
    case Habit::kRight:
      return "";
    case Habit::kColumnSumsWritten:
      return "column-sums-written";
    case Habit::kCarryIgnored:
    case Habit::kCarryIgnoredUnitsOnly:
      return "carry-ignored";
    case Habit::kFinalCarryDropped:
      return "final-carry-dropped";
    case Habit::kTensWritten:
      return "tens-written";
    case Habit::kLeftToRight:
    case Habit::kLeftToRightUnitsOnly:
      return "left-to-right";
    case Habit::kAddedToEveryColumn:
      return "added-to-every-column";
    case Habit::kAllDigitsAdded:
      return "all-digits-added";
    case Habit::kMisaligned:
      return "misaligned";
    case Habit::kZero:
      return "zero";
    case Habit::kZeroAsOne:
      return "zero-as-one";
    case Habit::kReversed:
      return "reversed";
    case Habit::kCarryInvented:
      return "carry-invented";
    case Habit::kShiftedLeft:
    case Habit::kShiftedRight:
      return "shifted";
    case Habit::kCountingOn:
      return "counting-on";
    case Habit::kColumnDifference:
      return "column-difference";
    case Habit::kSharedOnly:
      return "shared-only";
    case Habit::kOperandReversed:
      return "operand-reversed";
    case Habit::kZeroWhereOverflowing:
      return "where-carry";
  }
  return "";
}

std::string Written(Habit habit, const UnknownFacts& unknown, int32_t first, int32_t second) {
  const ColumnFacts facts{habit, unknown};
  const Addends addends{DigitsOf(first), DigitsOf(second)};
  switch (habit) {
    case Habit::kRight:
    case Habit::kZero:
    case Habit::kZeroAsOne:
    case Habit::kCountingOn:
    // The differences of two digits are below 10: nothing is carried.
    case Habit::kColumnDifference:
      return Walked(addends, facts, WriteRight);
    case Habit::kColumnSumsWritten:
      return Walked(addends, facts, WriteWhole);
    case Habit::kCarryIgnored:
      return Walked(addends, facts, WriteCarryIgnored);
    case Habit::kCarryIgnoredUnitsOnly:
      return Walked(addends, facts, WriteUnitsOnly);
    case Habit::kFinalCarryDropped:
      return Walked(addends, facts, WriteFinalCarryDropped);
    case Habit::kTensWritten:
      return Walked(addends, facts, WriteTensWritten);
    // left-to-right: "works from the left, carrying into the column on the right; the units column has
    // no column after it and is written whole" (58 + 67 -> 116), "some children drop that carry
    // instead: -> 16": the units column's own ten, with nowhere to go, is left out.
    case Habit::kLeftToRight:
      return Walked(addends, facts, WriteRight, Order::kFromLeft);
    case Habit::kLeftToRightUnitsOnly:
      return Walked(addends, facts, WriteFinalCarryDropped, Order::kFromLeft);
    case Habit::kAddedToEveryColumn:
      return AddedToEveryColumn(addends, facts);
    case Habit::kAllDigitsAdded:
      return AllDigitsAdded(addends, facts);
    case Habit::kMisaligned:
      return Misaligned(addends, facts);
    case Habit::kReversed:
      return Reversed(addends, facts);
    case Habit::kCarryInvented:
      return Walked(addends, facts, WriteCarryInvented);
    case Habit::kShiftedLeft:
      return ShiftedLeft(Walked(addends, facts, WriteRight));
    case Habit::kShiftedRight:
      return ShiftedRight(Walked(addends, facts, WriteRight));
    case Habit::kSharedOnly:
      return SharedOnly(addends, facts);
    case Habit::kOperandReversed:
      return OperandReversed(first, second, facts);
    case Habit::kZeroWhereOverflowing:
      return Walked(addends, facts, WriteZeroWhereOverflowing);
  }
  return Walked(addends, facts, WriteRight);
}

}  // namespace simulated
