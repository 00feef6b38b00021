// What the lesson can write into the history: a row outside it was made by another hand and is left out
// when read, so every report reads the same tasks and no value it cannot hold reaches the arithmetic.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace history {

// Times from 1970-01-01, where a clock never set starts, to 2200-01-01 (UTC): any clock the lesson
// runs under, and few enough months for the page's chart of them.
inline constexpr int64_t kEarliestWritableMs = 0;
inline constexpr int64_t kLatestWritableMs = 7258118400000;
// Each addend has at most three digits, each drawn from 0..8.
inline constexpr int64_t kLargestWritableAddend = 888;
// A check is one press of ВВОД, a help one of ПОМОЩЬ: a child stuck on a task for an hour makes a few
// hundred. A task keeps this many of each, the rest are counted.
inline constexpr int kKeptPerTask = 1000;

// What a report did not read: tasks with values the lesson cannot write, and a task's checks and help
// of such values or beyond kKeptPerTask.
struct LeftOut {
  int64_t tasks = 0;
  int64_t checks = 0;
  int64_t helps = 0;
};

bool IsWritableTime(int64_t ms);
// Five boxes, each a digit or blank (MistakeKind.h).
bool IsWritableBoxes(std::string_view boxes);

// The SQL condition that a row of the tasks table, named `table` in the statement, can be the lesson's:
// its addends and times as above (the outcome is read whatever it holds, see OutcomeFromRow).
std::string WritableTaskRow(std::string_view table);

}  // namespace history
