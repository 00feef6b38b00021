// The greedy choice over a pool of the ladder's own draws at the child's rung: of the tasks that tell
// the most open pairs apart, the first in the pool is taken, so a parent gets a usual task.
#include "diagnosis/TellingTasks.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <random>

#include "diagnosis/Digits.h"
#include "diagnosis/Facts.h"
#include "lesson/Ladder.h"
#include "lesson/LadderDraw.h"

namespace diagnosis {
namespace {

struct PoolTask {
  int32_t first;
  int32_t second;
  friend auto operator<=>(const PoolTask&, const PoolTask&) = default;
};

constexpr int kPoolTasks = 3000;
constexpr uint32_t kPoolSeed = 1982;

// Drawn once per rung with a fixed seed, as the lesson draws at the rung's first score: the same
// answers always get the same tasks.
const std::vector<PoolTask>& Pool(int32_t score) {
  static const std::array<std::vector<PoolTask>, ladder::kTopRung> pools = [] {
    std::array<std::vector<PoolTask>, ladder::kTopRung> drawn;
    for (int rung = 1; rung <= ladder::kTopRung; ++rung) {
      std::mt19937 random(kPoolSeed);
      auto next = [&random](int range) {
        return std::uniform_int_distribution<int>(0, range - 1)(random);
      };
      for (int task = 0; task < kPoolTasks; ++task) {
        const auto [first, second] = ladder::DrawTask(ladder::RungStart(rung), next);
        drawn[rung - 1].push_back({first, second});
      }
    }
    return drawn;
  }();
  return pools[ladder::Rung(score) - 1];
}

// The open causes, likeliest first: one candidate per cause.
std::vector<const Candidate*> OpenCauses(const std::vector<Candidate>& candidates,
                                         const std::vector<Answer>& answers,
                                         const Parameters& parameters) {
  std::vector<const Candidate*> order;
  for (const Candidate& candidate : candidates) order.push_back(&candidate);
  std::stable_sort(order.begin(), order.end(), [](const Candidate* a, const Candidate* b) {
    return a->log_likelihood > b->log_likelihood;
  });
  const double best = order.front()->log_likelihood;
  std::vector<const Candidate*> open;
  for (const Candidate* candidate : order) {
    const bool right_method = candidate->habits.empty() && !candidate->with_facts;
    const bool kept = right_method || candidate == order.front() ||
                      (!FarLikelier(best, candidate->log_likelihood, parameters) &&
                       candidate->WritesSomeWrong(answers));
    const bool again = std::any_of(open.begin(), open.end(), [candidate](const Candidate* other) {
      return other->SameCause(*candidate);
    });
    if (kept && !again &&
        (right_method || open.size() < static_cast<size_t>(parameters.open_causes_at_most)))
      open.push_back(candidate);
  }
  // Too early with nothing but the right method close: the likeliest cause that writes some wrong
  // answer is still the question a parent can settle (a habit used now and then, against slips).
  if (open.size() == 1) {
    const auto cause = std::find_if(order.begin(), order.end(), [&](const Candidate* candidate) {
      return candidate != open.front() && candidate->WritesSomeWrong(answers);
    });
    if (cause != order.end()) open.push_back(*cause);
  }
  return open;
}

// On paper the child writes a habit's whole number; the boxes would cut a longer one.
bool FitsTheBoxes(const Candidate& candidate, const PoolTask& task) {
  return std::all_of(candidate.habits.begin(), candidate.habits.end(), [&task](const Method& habit) {
    return std::llabs(habit.procedure->forms[habit.form](task.first, task.second, AllKnown())) <
           kBoxesHold;
  });
}

using Pair = std::pair<const Candidate*, const Candidate*>;

std::vector<Pair> PairsToTell(const std::vector<const Candidate*>& open) {
  std::vector<Pair> pairs;
  for (size_t a = 0; a < open.size(); ++a) {
    for (size_t b = a + 1; b < open.size(); ++b) pairs.emplace_back(open[a], open[b]);
  }
  return pairs;
}

// The two causes would have the child write different answers: one of them writes one the other
// never does.
bool Tells(const Pair& pair, const PoolTask& task) {
  std::vector<int32_t> first = pair.first->Answers(task.first, task.second);
  std::vector<int32_t> second = pair.second->Answers(task.first, task.second);
  std::sort(first.begin(), first.end());
  std::sort(second.begin(), second.end());
  return first != second;
}

// The tasks the choice draws from, the pool of the child's rung, and those the child has answered.
struct Draws {
  const std::vector<PoolTask>& pool;
  std::vector<PoolTask> answered;  // sorted

  explicit Draws(const Interview& interview) : pool(Pool(interview.Score())) {
    for (const history::TaskRecord& task : interview.tasks) {
      if (!task.checks.empty()) answered.push_back({task.addend1, task.addend2});
    }
    std::sort(answered.begin(), answered.end());
    answered.erase(std::unique(answered.begin(), answered.end()), answered.end());
  }
};

bool Usable(const PoolTask& task, const std::vector<const Candidate*>& open,
            const std::vector<PoolTask>& chosen, const Draws& draws) {
  return std::find(chosen.begin(), chosen.end(), task) == chosen.end() &&
         !std::binary_search(draws.answered.begin(), draws.answered.end(), task) &&
         std::all_of(open.begin(), open.end(),
                     [&task](const Candidate* c) { return FitsTheBoxes(*c, task); });
}

// The first task of the pool that tells the most of `pairs` apart; none when no task tells any.
std::optional<PoolTask> MostTelling(const std::vector<Pair>& pairs,
                                    const std::vector<const Candidate*>& open,
                                    const std::vector<PoolTask>& chosen, const Draws& draws) {
  std::optional<PoolTask> most;
  size_t most_told = 0;
  for (const PoolTask& task : draws.pool) {
    const auto told = static_cast<size_t>(std::count_if(
        pairs.begin(), pairs.end(), [&task](const Pair& pair) { return Tells(pair, task); }));
    if (told <= most_told || !Usable(task, open, chosen, draws)) continue;
    most = task;
    most_told = told;
    if (told == pairs.size()) break;
  }
  return most;
}

std::vector<PoolTask> ChooseGreedily(const std::vector<const Candidate*>& open, const Draws& draws,
                                     const Parameters& parameters) {
  const std::vector<Pair> all_pairs = PairsToTell(open);
  std::vector<Pair> untold = all_pairs;
  std::vector<PoolTask> chosen;
  while (!untold.empty() && chosen.size() < static_cast<size_t>(parameters.telling_tasks_at_most)) {
    const std::optional<PoolTask> task = MostTelling(untold, open, chosen, draws);
    if (!task) break;
    chosen.push_back(*task);
    std::erase_if(untold, [&task](const Pair& pair) { return Tells(pair, *task); });
  }
  if (chosen.size() == 1) {
    if (const std::optional<PoolTask> again = MostTelling(all_pairs, open, chosen, draws))
      chosen.push_back(*again);
  }
  return chosen;
}

void AddCause(TellingAnswer& answer, const Candidate& candidate, size_t method, const PoolTask& task) {
  if (answer.right) return;
  if (method > 0) {
    const Procedure* procedure = candidate.habits[method - 1].procedure;
    if (std::find(answer.procedures.begin(), answer.procedures.end(), procedure) ==
        answer.procedures.end())
      answer.procedures.push_back(procedure);
  }
  for (const auto& [pair, result] : candidate.facts.Entries()) {
    const bool known = std::find(answer.facts.begin(), answer.facts.end(), pair) != answer.facts.end();
    if (!known && result != pair.smaller + pair.larger && Meets(task.first, task.second, pair))
      answer.facts.push_back(pair);
  }
}

TellingTask AnswersOf(const PoolTask& task, const std::vector<const Candidate*>& open) {
  TellingTask telling{task.first, task.second, {}};
  const int32_t right = AsBoxesShow(forms::RightSum(task.first, task.second));
  telling.answers.push_back({right, true, {}, {}});
  for (const Candidate* candidate : open) {
    for (size_t method = 0; method < candidate->Methods(); ++method) {
      const int32_t written = candidate->Writes(method, task.first, task.second);
      auto answer =
          std::find_if(telling.answers.begin(), telling.answers.end(),
                       [written](const TellingAnswer& other) { return other.written == written; });
      if (answer == telling.answers.end()) {
        telling.answers.push_back({written, false, {}, {}});
        answer = telling.answers.end() - 1;
      }
      AddCause(*answer, *candidate, method, task);
    }
  }
  return telling;
}

}  // namespace

std::vector<TellingTask> TellingTasks(const std::vector<Candidate>& candidates,
                                      const std::vector<Answer>& answers, const Interview& interview,
                                      const Parameters& parameters) {
  const std::vector<const Candidate*> open = OpenCauses(candidates, answers, parameters);
  std::vector<TellingTask> tasks;
  for (const PoolTask& task : ChooseGreedily(open, Draws(interview), parameters))
    tasks.push_back(AnswersOf(task, open));
  return tasks;
}

}  // namespace diagnosis
