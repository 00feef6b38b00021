// The consistent wrong ways of adding in a column that the diagnosis looks for, and what each writes.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace report {

// In the order the diagnosis prefers them when two explain the same answers: the smaller change to
// the right procedure first.
enum class Procedure : uint8_t {
  kFinalCarryDropped,  // the carry that makes a new leftmost digit is left out
  kCarryIgnored,       // no carry is added anywhere
  kCarryInvented,      // every column but the units adds 1, whether a carry came or not
  kTensWritten,        // an overflowing column gets the tens digit of its sum (the carry goes on)
  kZero,               // a column with a 0 in it gives 0
  kMisaligned,         // the shorter addend stands under the left end of the longer one
  kLeftToRight,        // columns from the left, each carry going into the column on the right
  kShiftedLeft,        // the right digits, one column too far left (85 -> 850)
  kShiftedRight,       // the right digits, one column too far right (85 -> 8)
  kReversed,           // the right digits in reverse order (85 -> 58)
};

inline constexpr std::array<Procedure, 10> kProcedures = {
    Procedure::kFinalCarryDropped, Procedure::kCarryIgnored, Procedure::kCarryInvented,
    Procedure::kTensWritten,       Procedure::kZero,         Procedure::kMisaligned,
    Procedure::kLeftToRight,       Procedure::kShiftedLeft,  Procedure::kShiftedRight,
    Procedure::kReversed};

// The page's key: "carry-ignored"; both shifts are "shifted".
std::string_view ProcedureKey(Procedure procedure);

// The number `procedure` writes for first + second; the right sum where it would not go wrong.
int32_t Written(Procedure procedure, int32_t first, int32_t second);

// The number the sum boxes (as MistakeKind.h describes them) show, or -1 when they show none: all
// blank, or a blank between digits.
int32_t ShownNumber(std::string_view boxes);

// 10 to the `exponent`; the digit of `number` at `place` (0 the units); how many digits it has (0 has
// one). Inline: the diagnosis asks them for every column of every answer.
constexpr int32_t PowerOfTen(int exponent) {
  int32_t power = 1;
  while (exponent-- > 0) power *= 10;
  return power;
}
constexpr int DigitAt(int32_t number, int place) { return number / PowerOfTen(place) % 10; }
constexpr int DigitCount(int32_t number) {
  int count = 1;
  while (number >= 10) {
    number /= 10;
    ++count;
  }
  return count;
}

}  // namespace report
