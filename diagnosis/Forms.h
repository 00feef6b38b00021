// What each wrong way of adding writes for a task, worked column by column as a child following it
// would write it. A form returns the whole number the child writes, however long; the boxes show its
// rightmost digits (AsBoxesShow).
#pragma once

#include <cstdint>

namespace diagnosis {

using Form = int64_t (*)(int32_t first, int32_t second);

namespace forms {

int64_t RightSum(int32_t first, int32_t second);
int64_t ColumnSumsWritten(int32_t first, int32_t second);          // 47 + 38 -> 715
int64_t CarryIgnoredLeftmostWhole(int32_t first, int32_t second);  // 57 + 67 -> 114
int64_t CarryIgnored(int32_t first, int32_t second);               // 57 + 67 -> 14
int64_t FinalCarryDropped(int32_t first, int32_t second);          // 57 + 67 -> 24
int64_t TensWritten(int32_t first, int32_t second);                // 47 + 38 -> 121
int64_t LeftToRightUnitsWhole(int32_t first, int32_t second);      // 58 + 67 -> 116
int64_t LeftToRight(int32_t first, int32_t second);                // 58 + 67 -> 16
int64_t AddedToEveryColumn(int32_t first, int32_t second);         // 52 + 3 -> 85, 47 + 5 -> 102
int64_t AddedToEveryColumnWhole(int32_t first, int32_t second);    // 47 + 5 -> 912
int64_t AllDigitsAdded(int32_t first, int32_t second);             // 52 + 3 -> 10
int64_t Misaligned(int32_t first, int32_t second);                 // 425 + 36 -> 785
int64_t ZeroCarryKept(int32_t first, int32_t second);              // 40 + 25 -> 60, 308 + 47 -> 315
int64_t ZeroCarryLost(int32_t first, int32_t second);              // 308 + 47 -> 305
int64_t ZeroAsOne(int32_t first, int32_t second);                  // 40 + 25 -> 66
int64_t CarryInvented(int32_t first, int32_t second);              // 22 + 61 -> 93
int64_t ShiftedLeft(int32_t first, int32_t second);                // 40 + 45 -> 850
int64_t ShiftedRight(int32_t first, int32_t second);               // 40 + 45 -> 8
int64_t Reversed(int32_t first, int32_t second);                   // 40 + 45 -> 58
int64_t ColumnTotalsReversed(int32_t first, int32_t second);       // 23 + 14 -> 73, 58 + 67 -> 1511

}  // namespace forms
}  // namespace diagnosis
