// The tasks the diagnosis of one pupil reads from the history: its recent work and the work before.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "diagnosis/Answers.h"
#include "history/HistoryReader.h"

namespace report {

// How far back from its moment the diagnosis may look: the recent weeks and the weeks before them.
inline constexpr int64_t kDiagnosisLookBackMs = 2 * diagnosis::kRecentWindowMs;

// The moment the recent weeks end for a report made on local day `today`: the end of that day, on the
// page and in the text alike.
int64_t DiagnosisMomentMs(int64_t today);

// Oldest first; no more than Diagnose() looks at, so a ten-year history costs no more than a year's.
// `lately` holds the pupil's tasks shown from now_ms - kDiagnosisLookBackMs on, oldest first (older
// ones may be there too); the history is asked again only when those weeks hold too few tasks.
std::vector<history::TaskRecord> DiagnosisTasks(history::TaskReader& read, const std::string& pupil,
                                                int64_t now_ms, std::vector<history::TaskRecord> lately);
// The same, reading those weeks first.
std::vector<history::TaskRecord> DiagnosisTasks(history::HistoryReader& reader, const std::string& pupil,
                                                int64_t now_ms);

}  // namespace report
