// The practice sheet of one pupil: a worked example and twelve tasks that practise what the child
// gets wrong, a new set for each pupil each day.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "diagnosis/Diagnosis.h"
#include "history/MistakeKind.h"
#include "report/sheet/PracticeTask.h"

namespace report {

inline constexpr int kPracticeTasks = 12;

struct PracticeSheet {
  PracticeTask example;  // solved on the sheet, its carries marked as the window marks them
  std::vector<PracticeTask> tasks;
};

// The same pupil and day give the same seed; another pupil or another day, another one.
uint32_t PracticeSeed(std::string_view pupil, int64_t day);

// Tasks for the diagnosis's findings, taken in turn; with none named, for `most_counted`, the kind of
// mistake the recent weeks counted most (see PracticeForMistake). All of the pupil's `score` where
// it holds such tasks, none twice, the example among them. The same inputs give the same sheet.
PracticeSheet ChoosePracticeSheet(const diagnosis::Diagnosis& diagnosis,
                                  std::optional<history::MistakeKind> most_counted, int32_t score,
                                  uint32_t seed);

}  // namespace report
