// Tasks a parent can set, on paper or aloud, whose one answer tells apart the causes the child's
// answers so far leave open, as a teacher chooses problems for a diagnostic interview.
#pragma once

#include <cstdint>
#include <vector>

#include "diagnosis/Candidates.h"
#include "diagnosis/Facts.h"
#include "diagnosis/Procedure.h"

namespace diagnosis {

inline constexpr int kTellingTasksAtMost = 3;

// One answer the task can get, and the causes still open that make a child write it.
struct TellingAnswer {
  int32_t written = 0;
  bool right = false;                        // the right sum: the right method, the causes it rules out
  std::vector<const Procedure*> procedures;  // for a wrong answer
  std::vector<DigitPair> facts;              // for a wrong answer: sums not yet known, met in the task
};

struct TellingTask {
  int32_t first = 0;
  int32_t second = 0;
  std::vector<TellingAnswer> answers;  // the right sum first, then the likeliest cause's
};

// Tasks of the ladder's digits (no 9) that fit the five boxes under every open cause, chosen greedily
// so that together they tell every two open causes apart: the candidates not far less likely than the
// likeliest that write some of the child's wrong answers, the likeliest and the right method always.
// Two tasks at least where they can be had, so that one slip does not decide; none when one cause is
// left.
std::vector<TellingTask> TellingTasks(const std::vector<Candidate>& candidates,
                                      const std::vector<Answer>& answers);

}  // namespace diagnosis
