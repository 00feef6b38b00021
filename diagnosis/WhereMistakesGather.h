// Where the wrong first answers gather when no procedure writes them: on tasks of one kind far more
// often than chance would put them there.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "diagnosis/Answers.h"
#include "diagnosis/TaskKinds.h"

namespace diagnosis {

// A kind's share of the wrong answers is named only when chance would gather them so in fewer than one
// child of a hundred, and at least this many of them fall on it.
inline constexpr double kGatheringChanceBelow = 0.01;
inline constexpr int kGatheredAtLeast = 3;

// The first answers cut in two: the tasks of a kind and the rest, with the right answers of each.
struct Split {
  int kind_tasks = 0;
  int kind_right = 0;
  int other_tasks = 0;
  int other_right = 0;
};

struct WhereFinding {
  TaskKind kind = TaskKind::kCarry;
  Split split;
  double chance = 1;  // Fisher's one-sided p for the split
};

Split SplitOf(const std::vector<Answer>& answers, const std::function<bool(int32_t, int32_t)>& of_kind);

// The kind the wrong answers gather on most surely, if any gathers beyond chance.
std::optional<WhereFinding> WhereMistakesGather(const std::vector<Answer>& answers);

}  // namespace diagnosis
