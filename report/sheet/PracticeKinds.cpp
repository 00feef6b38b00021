// The tests a practice task is drawn against.
#include "report/sheet/PracticeKinds.h"

#include <algorithm>

#include "diagnosis/Digits.h"
#include "diagnosis/TaskKinds.h"

namespace report {
namespace {

using diagnosis::CarryCount;
using diagnosis::DigitCount;

bool HasCarry(int32_t first, int32_t second) { return CarryCount(first, second) > 0; }
bool HasNoCarry(int32_t first, int32_t second) { return CarryCount(first, second) == 0; }
bool HasSeveralCarries(int32_t first, int32_t second) { return CarryCount(first, second) > 1; }
bool HasOneCarry(int32_t first, int32_t second) { return CarryCount(first, second) == 1; }

// An empty box is most often the new leftmost digit that the last carry makes.
bool SumIsLonger(int32_t first, int32_t second) {
  return DigitCount(first + second) > std::max(DigitCount(first), DigitCount(second));
}

}  // namespace

std::vector<TaskTest> PracticeForMistake(std::optional<history::MistakeKind> most_counted) {
  using history::MistakeKind;
  switch (most_counted.value_or(MistakeKind::kRight)) {
    case MistakeKind::kCarryForgotten:
      return {HasCarry};
    case MistakeKind::kLeftEmpty:
      return {SumIsLonger};
    case MistakeKind::kCarryWhereNone:
      // Whether a carry comes is the very question, so half the tasks have none.
      return {HasNoCarry, HasCarry};
    case MistakeKind::kWrongDigit:
    case MistakeKind::kRight:
      break;
  }
  // The figures do not say which column sums go wrong, so every kind of the rung gets its turn.
  return {HasNoCarry, HasOneCarry, HasSeveralCarries};
}

}  // namespace report
