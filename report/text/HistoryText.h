// `--history`: for each pupil the tasks, days, first-try share and the last ten tasks, as text.
#pragma once

#include <cstdint>
#include <ostream>

#include "history/HistoryReader.h"

namespace report {

inline constexpr int kLastTasksShown = 10;

// The recent weeks of each pupil's findings end with the local day of `now_ms`, as on the page.
// Returns how many tasks the pupils' lines count.
int64_t WriteHistoryText(history::HistoryReader& reader, std::ostream& out, int64_t now_ms);

}  // namespace report
