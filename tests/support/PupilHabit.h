// The ways of adding that teachers and researchers see children keep to, each as the child does it,
// column by column, apart from any diagnosis's view of them.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>

namespace simulated {

enum class Habit : uint8_t {
  kRight,
  kColumnSumsWritten,      // 47 + 38 -> 715
  kCarryIgnored,           // 57 + 67 -> 114: the leftmost column written whole
  kCarryIgnoredUnitsOnly,  // 57 + 67 -> 14: every column its units digit only
  kFinalCarryDropped,      // 57 + 67 -> 24
  kTensWritten,            // 47 + 38 -> 121: writes the tens digit, carries the units digit
  kLeftToRight,            // 58 + 67 -> 116: the units column written whole
  kLeftToRightUnitsOnly,   // 58 + 67 -> 16: the units column's own carry dropped
  kAddedToEveryColumn,     // 52 + 3 -> 85
  kAllDigitsAdded,         // 52 + 3 -> 10
  kMisaligned,             // 425 + 36 -> 785
  kZero,                   // N + 0 -> 0: 40 + 25 -> 60
  kZeroAsOne,              // N + 0 -> N + 1: 40 + 25 -> 66
  kReversed,               // 23 + 14 -> 73
  kCarryInvented,          // 22 + 61 -> 93
  kShiftedLeft,            // the right digits one box too far left: 85 -> "85_"
  kShiftedRight,           // the right digits one box too far right: 85 -> "8"
  kCountingOn,             // 47 + 38 -> 74: a sum of two digits from 3 up one less
  kColumnDifference,       // 47 + 38 -> 11
  kSharedOnly,             // 425 + 36 -> 61
  kOperandReversed,        // 3 + 15 -> 54
  kZeroWhereOverflowing,   // 47 + 38 -> 70: no row of the research describes it
};

inline constexpr Habit kHabits[] = {Habit::kRight,
                                    Habit::kColumnSumsWritten,
                                    Habit::kCarryIgnored,
                                    Habit::kCarryIgnoredUnitsOnly,
                                    Habit::kFinalCarryDropped,
                                    Habit::kTensWritten,
                                    Habit::kLeftToRight,
                                    Habit::kLeftToRightUnitsOnly,
                                    Habit::kAddedToEveryColumn,
                                    Habit::kAllDigitsAdded,
                                    Habit::kMisaligned,
                                    Habit::kZero,
                                    Habit::kZeroAsOne,
                                    Habit::kReversed,
                                    Habit::kCarryInvented,
                                    Habit::kShiftedLeft,
                                    Habit::kShiftedRight,
                                    Habit::kCountingOn,
                                    Habit::kColumnDifference,
                                    Habit::kSharedOnly,
                                    Habit::kOperandReversed,
                                    Habit::kZeroWhereOverflowing};

// The literature's proposed key for `habit`: both forms of one pattern share it ("carry-ignored",
// "shifted"); the right method has the empty key. A habit that no row describes has the key of the
// kind of task its mistakes gather on ("where-carry").
std::string_view Key(Habit habit);

// (smaller digit, larger digit) -> the result the child always gives for their sum.
using UnknownFacts = std::map<std::pair<int, int>, int>;

// What the child writes under first + second, leftmost first: digits, and kBlankBox for a column it
// leaves empty inside its answer. It may be longer than the sum row; the boxes then show its end.
std::string Written(Habit habit, const UnknownFacts& facts, int32_t first, int32_t second);

}  // namespace simulated
