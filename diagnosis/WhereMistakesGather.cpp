// Each kind tested on its own; the surest one is named, since one line is what a parent reads first.
#include "diagnosis/WhereMistakesGather.h"

#include "diagnosis/Evidence.h"
#include "diagnosis/FisherTest.h"

namespace diagnosis {
namespace {

// Compares the wrong share on one kind with the rest through the chance from FisherTest. It gives
// nothing when the kind has too few wrong answers, or when every task is of the kind, since there
// is then nothing to compare with.
std::optional<WhereFinding> Gathering(TaskKind kind, const std::vector<Answer>& answers,
                                      const Parameters& parameters) {
  const Split split =
      SplitOf(answers, [kind](int32_t first, int32_t second) { return IsOfKind(kind, first, second); });
  const int kind_wrong = split.kind_tasks - split.kind_right;
  const int other_wrong = split.other_tasks - split.other_right;
  if (kind_wrong < parameters.gathered_at_least || split.other_tasks == 0) return std::nullopt;
  // The arguments are the wrong ones of the kind, the kind's tasks, all wrong ones and all tasks:
  // 4 wrong of 5 on the kind and 1 wrong of 10 elsewhere go in as 4, 5, 5, 15.
  const double chance = ChanceOfGatheringAtLeast(kind_wrong, split.kind_tasks, kind_wrong + other_wrong,
                                                 split.kind_tasks + split.other_tasks);
  if (chance >= parameters.gathering_chance_below) return std::nullopt;
  return WhereFinding{kind, split, chance, {}};
}

}  // namespace

// Each answer counts on exactly one side, so the two task counts add up to the number of answers.
// The verdict also calls this with the tasks where a habit goes wrong as the kind.
Split SplitOf(const std::vector<Answer>& answers, const std::function<bool(int32_t, int32_t)>& of_kind) {
  Split split;
  for (const Answer& answer : answers) {
    const bool right = !answer.wrong();
    if (of_kind(answer.first, answer.second)) {
      ++split.kind_tasks;
      if (right) ++split.kind_right;
    } else {
      ++split.other_tasks;
      if (right) ++split.other_right;
    }
  }
  return split;
}

std::optional<WhereFinding> WhereMistakesGather(const std::vector<Answer>& answers,
                                                const Parameters& parameters) {
  std::optional<WhereFinding> surest;
  for (const TaskKind kind : kTaskKinds) {
    const std::optional<WhereFinding> found = Gathering(kind, answers, parameters);
    // On equal chances the kind earlier in kTaskKinds stays.
    if (found && (!surest || found->chance < surest->chance)) surest = found;
  }
  if (!surest) return surest;
  // Walked from the back, so the examples run from the latest wrong answer to older ones.
  for (auto answer = answers.rbegin(); answer != answers.rend(); ++answer) {
    if (surest->examples.size() == static_cast<size_t>(parameters.examples_shown)) break;
    if (answer->wrong() && IsOfKind(surest->kind, answer->first, answer->second))
      surest->examples.push_back(ExampleOf(*answer));
  }
  return surest;
}

}  // namespace diagnosis
