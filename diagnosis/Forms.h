// What each wrong way of adding writes for a task, worked column by column as a child following it
// would write it, each column's sum of two digits as the child gives it (`facts`). A form returns the
// whole number the child writes, however long; the boxes show its rightmost digits (AsBoxesShow).
#pragma once

#include <cstdint>

#include "diagnosis/FactTable.h"

namespace diagnosis {

using Form = int64_t (*)(int32_t first, int32_t second, const FactTable& facts);

namespace forms {

// Takes no facts, so it does not fit Form; the sum is worked in 64 bits, where two int32_t addends
// cannot overflow.
int64_t RightSum(int32_t first, int32_t second);
// With 7 + 8 held as 14 the same task gives 84: 4 written, 1 carried, then 4 + 3 + 1.
int64_t RightWithFacts(int32_t first, int32_t second, const FactTable& facts);     // 47 + 38 -> 85
int64_t ColumnSumsWritten(int32_t first, int32_t second, const FactTable& facts);  // -> 715
int64_t CarryIgnoredLeftmostWhole(int32_t first, int32_t second,
                                  const FactTable& facts);                             // 57 + 67 -> 114
int64_t CarryIgnored(int32_t first, int32_t second, const FactTable& facts);           // 57 + 67 -> 14
int64_t FinalCarryDropped(int32_t first, int32_t second, const FactTable& facts);      // 57 + 67 -> 24
// The units' 15 writes its 1 and carries its 5; the leftmost column then writes 7 + 5 = 12 whole.
int64_t TensWritten(int32_t first, int32_t second, const FactTable& facts);            // 47 + 38 -> 121
// The tens' 11 writes 1 and carries 1 to the right, where 8 + 7 + 1 = 16 is written whole.
int64_t LeftToRightUnitsWhole(int32_t first, int32_t second, const FactTable& facts);  // 58 + 67 -> 116
int64_t LeftToRight(int32_t first, int32_t second, const FactTable& facts);            // 58 + 67 -> 16
int64_t AddedToEveryColumn(int32_t first, int32_t second, const FactTable& facts);     // 52 + 3 -> 85
int64_t AddedToEveryColumnWhole(int32_t first, int32_t second, const FactTable& facts);  // 47 + 5 -> 912
int64_t AllDigitsAdded(int32_t first, int32_t second, const FactTable& facts);           // 52 + 3 -> 10
int64_t Misaligned(int32_t first, int32_t second, const FactTable& facts);            // 425 + 36 -> 785
int64_t ZeroCarryKept(int32_t first, int32_t second, const FactTable& facts);         // 40 + 25 -> 60
// The units' 15 carries 1, but the tens' 0 + 4 writes 0 and drops it; ZeroCarryKept would give
// 315.
int64_t ZeroCarryLost(int32_t first, int32_t second, const FactTable& facts);         // 308 + 47 -> 305
int64_t ZeroAsOne(int32_t first, int32_t second, const FactTable& facts);             // 40 + 25 -> 66
int64_t CarryInvented(int32_t first, int32_t second, const FactTable& facts);         // 22 + 61 -> 93
int64_t ShiftedLeft(int32_t first, int32_t second, const FactTable& facts);           // 40 + 45 -> 850
int64_t ShiftedRight(int32_t first, int32_t second, const FactTable& facts);          // 40 + 45 -> 8
// Zeros at the end of the sum vanish: 80 turns into 8.
int64_t Reversed(int32_t first, int32_t second, const FactTable& facts);              // 40 + 45 -> 58
int64_t ColumnTotalsReversed(int32_t first, int32_t second, const FactTable& facts);  // 23 + 14 -> 73
// Units 7 + 8 - 1 = 14 write 4 and carry 1, tens 4 + 3 - 1 + 1 write 7; a column counted this way
// ignores `facts`.
int64_t CountingOn(int32_t first, int32_t second, const FactTable& facts);            // 47 + 38 -> 74
int64_t ColumnDifference(int32_t first, int32_t second, const FactTable& facts);      // 47 + 38 -> 11
int64_t SharedOnly(int32_t first, int32_t second, const FactTable& facts);            // 425 + 36 -> 61
int64_t OperandReversed(int32_t first, int32_t second, const FactTable& facts);       // 3 + 15 -> 54
// Both addends have two digits here, so neither is turned; OperandReversed would add 74 + 83 and
// give 157.
int64_t OperandReversedBesideOneDigit(int32_t first, int32_t second,
                                      const FactTable& facts);  // 47 + 38 -> 85

}  // namespace forms
}  // namespace diagnosis
