// A sheet of twelve column additions to print for one pupil, chosen for the diagnosis's findings.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "diagnosis/Diagnosis.h"
#include "report/Markup.h"

namespace report {

inline constexpr int kPracticeTasks = 12;

struct PracticeTask {
  int32_t first = 0;
  int32_t second = 0;
};

// Tasks where each named procedure would go wrong and whose columns hold each fact not yet known,
// taken in turn; for slips or no findings, tasks of the pupil's present `score`. The same `seed`
// gives the same sheet.
std::vector<PracticeTask> ChoosePracticeTasks(const diagnosis::Diagnosis& diagnosis, int32_t score,
                                              uint32_t seed);

// The sheet laid out like the worksheet, empty answer boxes, the answers upside down at its foot;
// `id` names its heading. It prints on an A4 page of its own.
Markup PracticeSheetHtml(const std::vector<PracticeTask>& tasks, const std::string& id);

}  // namespace report
