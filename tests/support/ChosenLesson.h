// A simulated pupil's lesson as the window plays it with a chooser of tasks: the chooser's task when
// it gives one that fits the ladder, else the ladder's draw; the child's first answer checked and, when
// wrong, the right sum after it; a point for a right first answer.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/PracticeChooser.h"
#include "history/Events.h"
#include "lesson/LadderDraw.h"
#include "tests/support/SimulatedPupil.h"

namespace simulated {

struct ChosenLesson {
  std::vector<history::TaskRecord> tasks;  // as played, with the reason each came for
  int32_t score = 0;
};

// Plays `count` more tasks of `pupil` into `lesson`, telling `chooser` each step as the window does.
inline void PlayWithChooser(PracticeChooser& chooser, SimulatedPupil& child, int count,
                            ChosenLesson& lesson, const std::string& pupil = "AS") {
  for (int played = 0; played < count; ++played) {
    chooser.WaitUntilIdle();  // the smiley's fall gives the chooser its time
    std::optional<ChosenTask> task = chooser.NextTask(pupil, lesson.score);
    if (!task || !ladder::FitsLadder(task->first, task->second, lesson.score)) {
      const auto [first, second] = child.DrawTask(lesson.score);
      task = ChosenTask{first, second, history::TaskReason::kDrawn};
    }
    chooser.TaskShown(task->first, task->second, lesson.score, task->reason);
    history::TaskRecord record = child.Answer(task->first, task->second, lesson.score, history::NowMs());
    record.reason = task->reason;
    for (const history::CheckRecord& check : record.checks) chooser.Checked(check.boxes, check.right);
    const bool point = record.checks.size() == 1;
    chooser.TaskSolved(point);
    if (point) ++lesson.score;
    lesson.tasks.push_back(std::move(record));
  }
  chooser.WaitUntilIdle();
}

}  // namespace simulated
