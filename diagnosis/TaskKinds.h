// The kinds of task a child's mistakes can gather on, each a plain property of the two addends that
// a parent can see at a glance and set on paper.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace diagnosis {

enum class TaskKind : uint8_t {
  kCarry,           // some column's total, with what comes into it, reaches 10
  kZeroInColumn,    // a 0 in a column where both addends have a digit
  kOneDigitAddend,  // one addend of one digit, the other longer
};

inline constexpr std::array<TaskKind, 3> kTaskKinds = {TaskKind::kCarry, TaskKind::kZeroInColumn,
                                                       TaskKind::kOneDigitAddend};

// How many columns of first + second pass a carry on (58 + 67: two).
int CarryCount(int32_t first, int32_t second);
bool NeedsCarry(int32_t first, int32_t second);
bool HasZeroInColumn(int32_t first, int32_t second);
bool HasOneDigitAddend(int32_t first, int32_t second);
bool IsOfKind(TaskKind kind, int32_t first, int32_t second);

// The page's data-finding when the wrong answers gather on `kind`: "where-carry".
std::string_view WhereKey(TaskKind kind);

}  // namespace diagnosis
