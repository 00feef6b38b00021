// The greedy choice over a fixed pool of tasks, the ladder's usual two-digit sums first: of the tasks
// that tell the most open pairs apart, the first in the pool is taken, so a parent gets the plainest.
#include "diagnosis/TellingTasks.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <random>
#include <utility>

#include "diagnosis/Diagnosis.h"
#include "diagnosis/Digits.h"

namespace diagnosis {
namespace {

struct PoolTask {
  int32_t first;
  int32_t second;
};

// The addends' lengths in the order a parent would rather set them: the ladder's two-digit sums, then
// a one-digit addend, then hundreds.
constexpr std::pair<int, int> kLengths[] = {{2, 2}, {2, 1}, {1, 2}, {3, 2},
                                            {2, 3}, {3, 1}, {1, 3}, {3, 3}};
constexpr int kTasksPerLength = 500;
constexpr uint32_t kPoolSeed = 1982;

// A number of `length` digits drawn from the ladder's digits 0..8, its leading digit not 0.
int32_t DrawNumber(int length, std::mt19937& random) {
  int32_t number = std::uniform_int_distribution<int32_t>(1, 8)(random);
  for (int place = 1; place < length; ++place) {
    number = number * 10 + std::uniform_int_distribution<int32_t>(0, 8)(random);
  }
  return number;
}

// Drawn once with a fixed seed: the same answers always get the same tasks.
const std::vector<PoolTask>& Pool() {
  static const std::vector<PoolTask> pool = [] {
    std::mt19937 random(kPoolSeed);
    std::vector<PoolTask> tasks;
    for (const auto& [first_length, second_length] : kLengths) {
      for (int task = 0; task < kTasksPerLength; ++task) {
        const int32_t first = DrawNumber(first_length, random);
        tasks.push_back({first, DrawNumber(second_length, random)});
      }
    }
    return tasks;
  }();
  return pool;
}

bool SameCause(const Candidate& a, const Candidate& b) {
  return a.cause == b.cause && a.procedure == b.procedure;
}

bool WritesSomeWrongAnswer(const Candidate& candidate, const std::vector<Answer>& answers) {
  return std::any_of(answers.begin(), answers.end(), [&](const Answer& answer) {
    return answer.wrong() && candidate.Writes(answer.first, answer.second) == answer.shown;
  });
}

// The open causes, likeliest first.
std::vector<const Candidate*> OpenCauses(const std::vector<Candidate>& candidates,
                                         const std::vector<Answer>& answers) {
  const auto best =
      std::max_element(candidates.begin(), candidates.end(),
                       [](const auto& a, const auto& b) { return a.log_likelihood < b.log_likelihood; });
  const double least = best->log_likelihood - std::log(kOddsAtLeast);
  std::vector<const Candidate*> open;
  for (const Candidate& candidate : candidates) {
    const bool kept = candidate.cause == Cause::kRightMethod || &candidate == &*best ||
                      (candidate.log_likelihood >= least && WritesSomeWrongAnswer(candidate, answers));
    if (kept) open.push_back(&candidate);
  }
  std::stable_sort(open.begin(), open.end(), [](const Candidate* a, const Candidate* b) {
    return a->log_likelihood > b->log_likelihood;
  });
  return open;
}

// On paper the child writes a procedure's whole number; the boxes would cut a longer one.
bool FitsTheBoxes(const Candidate& candidate, const PoolTask& task) {
  if (candidate.cause != Cause::kProcedure) return true;
  return std::llabs(candidate.procedure->forms[candidate.form](task.first, task.second)) < kBoxesHold;
}

using Pair = std::pair<const Candidate*, const Candidate*>;

std::vector<Pair> PairsToTell(const std::vector<const Candidate*>& open) {
  std::vector<Pair> pairs;
  for (size_t a = 0; a < open.size(); ++a) {
    for (size_t b = a + 1; b < open.size(); ++b) {
      if (!SameCause(*open[a], *open[b])) pairs.emplace_back(open[a], open[b]);
    }
  }
  return pairs;
}

bool Tells(const Pair& pair, const PoolTask& task) {
  return pair.first->Writes(task.first, task.second) != pair.second->Writes(task.first, task.second);
}

bool Usable(const PoolTask& task, const std::vector<const Candidate*>& open,
            const std::vector<PoolTask>& chosen) {
  const auto same = [&task](const PoolTask& other) {
    return other.first == task.first && other.second == task.second;
  };
  return std::none_of(chosen.begin(), chosen.end(), same) &&
         std::all_of(open.begin(), open.end(),
                     [&task](const Candidate* c) { return FitsTheBoxes(*c, task); });
}

// The first task of the pool that tells the most of `pairs` apart; none when no task tells any.
std::optional<PoolTask> MostTelling(const std::vector<Pair>& pairs,
                                    const std::vector<const Candidate*>& open,
                                    const std::vector<PoolTask>& chosen) {
  std::optional<PoolTask> most;
  size_t most_told = 0;
  for (const PoolTask& task : Pool()) {
    const auto told = static_cast<size_t>(std::count_if(
        pairs.begin(), pairs.end(), [&task](const Pair& pair) { return Tells(pair, task); }));
    if (told <= most_told || !Usable(task, open, chosen)) continue;
    most = task;
    most_told = told;
    if (told == pairs.size()) break;
  }
  return most;
}

std::vector<PoolTask> ChooseGreedily(const std::vector<const Candidate*>& open) {
  const std::vector<Pair> all_pairs = PairsToTell(open);
  std::vector<Pair> untold = all_pairs;
  std::vector<PoolTask> chosen;
  while (!untold.empty() && chosen.size() < kTellingTasksAtMost) {
    const std::optional<PoolTask> task = MostTelling(untold, open, chosen);
    if (!task) break;
    chosen.push_back(*task);
    std::erase_if(untold, [&task](const Pair& pair) { return Tells(pair, *task); });
  }
  if (chosen.size() == 1) {
    if (const std::optional<PoolTask> again = MostTelling(all_pairs, open, chosen))
      chosen.push_back(*again);
  }
  return chosen;
}

void AddCause(TellingAnswer& answer, const Candidate& candidate, const PoolTask& task) {
  if (answer.right) return;
  if (candidate.cause == Cause::kProcedure) {
    if (std::find(answer.procedures.begin(), answer.procedures.end(), candidate.procedure) ==
        answer.procedures.end()) {
      answer.procedures.push_back(candidate.procedure);
    }
    return;
  }
  for (const auto& [pair, result] : candidate.facts.Entries()) {
    if (result != pair.smaller + pair.larger && Meets(task.first, task.second, pair)) {
      answer.facts.push_back(pair);
    }
  }
}

TellingTask AnswersOf(const PoolTask& task, const std::vector<const Candidate*>& open) {
  TellingTask telling{task.first, task.second, {}};
  const int32_t right = AsBoxesShow(forms::RightSum(task.first, task.second));
  telling.answers.push_back({right, true, {}, {}});
  for (const Candidate* candidate : open) {
    const int32_t written = candidate->Writes(task.first, task.second);
    auto answer =
        std::find_if(telling.answers.begin(), telling.answers.end(),
                     [written](const TellingAnswer& other) { return other.written == written; });
    if (answer == telling.answers.end()) {
      telling.answers.push_back({written, false, {}, {}});
      answer = telling.answers.end() - 1;
    }
    AddCause(*answer, *candidate, task);
  }
  return telling;
}

}  // namespace

std::vector<TellingTask> TellingTasks(const std::vector<Candidate>& candidates,
                                      const std::vector<Answer>& answers) {
  const std::vector<const Candidate*> open = OpenCauses(candidates, answers);
  std::vector<TellingTask> tasks;
  for (const PoolTask& task : ChooseGreedily(open)) tasks.push_back(AnswersOf(task, open));
  return tasks;
}

}  // namespace diagnosis
