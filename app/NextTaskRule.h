// The rule that picks the next task from the plan and what the pupil was given so far: the telling
// tasks first, each once; then, every second task, one that shows a gone habit again on its later
// days or one on which a named cause goes wrong; otherwise the ladder's own draw. Pure.
#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <vector>

#include "app/ChoiceFromDiagnosis.h"
#include "history/TaskRecord.h"
#include "lesson/TaskChooser.h"

// A gone habit is shown again on these days after the one it last showed on, a few tasks each day.
inline constexpr int64_t kRecheckAfterDays[] = {1, 3, 7};
inline constexpr int kRechecksADay = 2;
// Draws of the ladder tried for a task that a test asks for before the ladder's own draw is left.
inline constexpr int kDrawsTried = 2000;

// `given`: the pupil's tasks so far, oldest first, this run's too; `now_ms` the moment of the task.
// nullopt: the ladder draws the task. `random` draws the chosen tasks within the pupil's rung.
std::optional<ChosenTask> ChooseNextTask(const ChoicePlan& plan,
                                         const std::vector<history::TaskRecord>& given, int32_t score,
                                         int64_t now_ms, std::mt19937& random);
