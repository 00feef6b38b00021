// What the diagnosis says, as the lesson's choice of tasks needs it: the one place that reads its
// result for that, so that a change of the result's shape changes this file alone.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "diagnosis/Diagnosis.h"
#include "diagnosis/PracticeChoice.h"

// A habit said gone: the tasks that would show it again, and when it last showed.
struct GoneHabit {
  diagnosis::TaskTest shows;
  int64_t last_seen_at = 0;
};

struct ChoicePlan {
  // The tasks whose answers would tell the open causes apart, in the page's order.
  std::vector<std::pair<int32_t, int32_t>> telling;
  // One test per named cause: the tasks on which it goes wrong. Empty when nothing is named.
  std::vector<diagnosis::TaskTest> aimed;
  std::vector<GoneHabit> gone;
};

ChoicePlan PlanFrom(const diagnosis::Diagnosis& diagnosis);
