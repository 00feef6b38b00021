// Rows of the tasks, checks and help tables turned into records.
#pragma once

#include <optional>

#include "history/TaskRecord.h"

namespace history {

class Statement;

// A row whose first columns are a task's id, pupil, shown_at, addend1, addend2, score, ended_at,
// outcome, point_given and reason, into `task`, whose checks and help are emptied; their storage is kept
// for the next task.
void FillTaskFromRow(const Statement& row, TaskRecord& task);
// The check of `task` in columns at, boxes and is_right, from `first_column` on, its columns judged
// from the boxes (the stored kinds may be those of an older rule); none when its time or boxes are
// not what the lesson writes (Writable.h).
std::optional<CheckRecord> CheckFromRow(const Statement& row, int first_column, const TaskRecord& task);
// The outcome stored in a task row's column; a task still open counts as left.
Outcome OutcomeFromRow(const Statement& row, int column);

}  // namespace history
