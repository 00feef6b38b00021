// The tasks the diagnosis of one pupil reads from the history: its recent work and the work before.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "history/HistoryReader.h"

namespace report {

// Oldest first; no more than Diagnose() looks at, so a ten-year history costs no more than a year's.
std::vector<history::TaskRecord> DiagnosisTasks(history::HistoryReader& reader, const std::string& pupil,
                                                int64_t now_ms);

}  // namespace report
