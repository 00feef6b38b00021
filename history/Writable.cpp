// The bounds of what the lesson writes, for the reader's statements and its own checks of a row.
#include "history/Writable.h"

#include <algorithm>

#include "history/MistakeKind.h"

namespace history {
namespace {

// The unary plus keeps SQLite from seeking by these bounds: a statement's own range on shown_at (a
// week, say) is what its index should be searched by, not ten thousand years.
std::string Between(std::string_view table, std::string_view column, int64_t low, int64_t high) {
  return "+" + std::string(table) + "." + std::string(column) + " BETWEEN " + std::to_string(low) +
         " AND " + std::to_string(high);
}

}  // namespace

bool IsWritableTime(int64_t ms) { return ms >= kEarliestWritableMs && ms <= kLatestWritableMs; }

bool IsWritableBoxes(std::string_view boxes) {
  return boxes.size() == static_cast<size_t>(kSumBoxes) &&
         std::all_of(boxes.begin(), boxes.end(),
                     [](char box) { return box == kBlankBox || (box >= '0' && box <= '9'); });
}

// Only our own column names and numbers go into the text: nothing read from a file.
std::string WritableTaskRow(std::string_view table) {
  const std::string times = Between(table, "shown_at", kEarliestWritableMs, kLatestWritableMs);
  return "(" + times + " AND " + Between(table, "addend1", 0, kLargestWritableAddend) + " AND " +
         Between(table, "addend2", 0, kLargestWritableAddend) + " AND (" + std::string(table) +
         ".ended_at IS NULL OR " + Between(table, "ended_at", kEarliestWritableMs, kLatestWritableMs) +
         "))";
}

}  // namespace history
