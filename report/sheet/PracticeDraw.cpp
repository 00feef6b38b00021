// Random draws first, as the lesson makes them; a look through every task of the rung only when the
// draws keep missing, so a rare kind of task or a full sheet still gets a new one.
#include "report/sheet/PracticeDraw.h"

#include <algorithm>
#include <cstdlib>

#include "lesson/Ladder.h"
#include "lesson/LadderDraw.h"
#include "report/sheet/RungTasks.h"

namespace report {
namespace {

// Random draws at one score before every task of it is looked through.
constexpr int kDrawsPerScore = 400;
// The pupil's score, then one score of every other rung, the nearest rung first.
std::vector<int32_t> ScoresToTry(int32_t score) {
  std::vector<int32_t> scores(ladder::kRungStarts.begin(), ladder::kRungStarts.end());
  const int rung = ladder::Rung(score);
  std::stable_sort(scores.begin(), scores.end(), [rung](int32_t a, int32_t b) {
    return std::abs(ladder::Rung(a) - rung) < std::abs(ladder::Rung(b) - rung);
  });
  scores.erase(scores.begin());  // the pupil's own rung, tried at the pupil's own score
  scores.insert(scores.begin(), score);
  return scores;
}

bool AnyTask(int32_t, int32_t) { return true; }

}  // namespace

std::optional<PracticeTask> PracticeDraw::Fitting(const TaskTest& test) {
  for (const int32_t score : ScoresToTry(score_)) {
    if (const auto task = NewAt(score, test)) return Taken(*task);
  }
  return std::nullopt;
}

PracticeTask PracticeDraw::Any() {
  if (const auto task = Fitting(AnyTask)) return *task;
  auto next = [this](int range) { return Below(range); };
  const auto [first, second] = ladder::DrawTask(score_, next);
  return Taken({first, second});
}

std::optional<PracticeTask> PracticeDraw::NewAt(int32_t score, const TaskTest& test) {
  if (const auto task = Drawn(score, test)) return task;
  return Searched(score, test);
}

std::optional<PracticeTask> PracticeDraw::Drawn(int32_t score, const TaskTest& test) {
  auto next = [this](int range) { return Below(range); };
  for (int attempt = 0; attempt < kDrawsPerScore; ++attempt) {
    const auto [first, second] = ladder::DrawTask(score, next);
    const PracticeTask task{first, second};
    if (test(first, second) && IsNew(task)) return task;
  }
  return std::nullopt;
}

// From a random start, so two sheets that both need the search do not get the same tasks.
std::optional<PracticeTask> PracticeDraw::Searched(int32_t score, const TaskTest& test) {
  const RungTasks tasks(score);
  const int64_t start = static_cast<int64_t>(random_()) % tasks.size();
  for (int64_t step = 0; step < tasks.size(); ++step) {
    const auto task = tasks.At((start + step) % tasks.size());
    if (task && test(task->first, task->second) && IsNew(*task)) return task;
  }
  return std::nullopt;
}

int PracticeDraw::Below(int range) { return static_cast<int>(random_() % static_cast<uint32_t>(range)); }

bool PracticeDraw::IsNew(const PracticeTask& task) const {
  return std::find(taken_.begin(), taken_.end(), task) == taken_.end();
}

PracticeTask PracticeDraw::Taken(const PracticeTask& task) {
  taken_.push_back(task);
  return task;
}

}  // namespace report
