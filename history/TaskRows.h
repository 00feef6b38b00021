// The columns a report selects of a task and of its checks, and their rows turned into records.
#pragma once

#include <functional>

#include "history/TaskRecord.h"

namespace history {

class Statement;

// A task's own columns; a WHERE and an ORDER BY follow it.
inline constexpr const char* kTaskColumns =
    "SELECT id, pupil, shown_at, addend1, addend2, score, ended_at, outcome, point_given FROM tasks ";

// A task's columns, its help times and one of its checks a row (none for a task never checked); a
// WHERE and an ORDER BY that keeps each task's rows together follow it.
inline constexpr const char* kTaskWithChecksColumns =
    "SELECT t.id, t.pupil, t.shown_at, t.addend1, t.addend2, t.score, t.ended_at, t.outcome, "
    "t.point_given, (SELECT group_concat(h.at) FROM helps h WHERE h.task_id = t.id), "
    "c.at, c.boxes, c.is_right FROM tasks t LEFT JOIN checks c ON c.task_id = t.id ";

// A row of kTaskColumns (or of the first columns of kTaskWithChecksColumns) as a task without checks.
TaskRecord TaskFromRow(const Statement& row);
// The same into `task`, whose checks and help are emptied; their storage is kept for the next task.
void FillTaskFromRow(const Statement& row, TaskRecord& task);
// The check of `task` in columns at, boxes and is_right, from `first_column` on, its columns judged
// from the boxes (the stored kinds may be those of an older rule).
CheckRecord CheckFromRow(const Statement& row, int first_column, const TaskRecord& task);
// The outcome stored in a task row's column; a task still open counts as left.
Outcome OutcomeFromRow(const Statement& row, int column);
// Steps through rows of kTaskWithChecksColumns and hands over each task whole, with its checks and help.
void VisitTaskRows(Statement& statement, const std::function<void(TaskRecord&&)>& visit);

}  // namespace history
