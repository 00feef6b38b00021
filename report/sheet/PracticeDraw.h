// Draws a sheet's tasks the way the lesson draws its own, each one new on the sheet.
#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <vector>

#include "report/sheet/PracticeKinds.h"
#include "report/sheet/PracticeTask.h"

namespace report {

class PracticeDraw {
 public:
  PracticeDraw(int32_t score, uint32_t seed) : score_(score), random_(seed) {}

  // A task not yet drawn that passes `test`: of the pupil's score when it has one, else of the
  // nearest rung that has; nothing when no rung has one (nor will, as the drawn tasks only grow).
  std::optional<PracticeTask> Fitting(const TaskTest& test);
  // Any task not yet drawn, of the pupil's score when it has one; a task is repeated only when the
  // whole ladder holds no new one.
  PracticeTask Any();

 private:
  std::optional<PracticeTask> NewAt(int32_t score, const TaskTest& test);
  std::optional<PracticeTask> Drawn(int32_t score, const TaskTest& test);
  std::optional<PracticeTask> Searched(int32_t score, const TaskTest& test);
  int Below(int range);  // 0..range-1, for the ladder's draw
  bool IsNew(const PracticeTask& task) const;
  PracticeTask Taken(const PracticeTask& task);

  int32_t score_;
  std::mt19937 random_;
  std::vector<PracticeTask> taken_;
};

}  // namespace report
