// What a pupil's first answers say about the causes of the mistakes: wrong procedures the child keeps
// to (each with its share), single-digit sums not yet known, where the mistakes gather, slips, or not
// yet enough answers to tell, and the habits that have gone. Pure: the history's tasks in, the
// result (Results.h) out.
#pragma once

#include <cstdint>
#include <vector>

#include "diagnosis/Parameters.h"
#include "diagnosis/Results.h"
#include "history/TaskRecord.h"

namespace diagnosis {

// `tasks` in the order recorded; `now_ms` is the moment the recent weeks end.
Diagnosis Diagnose(const std::vector<history::TaskRecord>& tasks, int64_t now_ms,
                   const Parameters& parameters = {});

}  // namespace diagnosis
