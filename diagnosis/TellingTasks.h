// Tasks a parent can set, on paper or aloud, whose one answer tells apart the causes the child's
// answers so far leave open, as a teacher chooses problems for a diagnostic interview: new tasks each
// round, of the size the child works at now.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "diagnosis/Answers.h"
#include "diagnosis/Candidates.h"
#include "diagnosis/Parameters.h"
#include "diagnosis/Results.h"

namespace diagnosis {

// What the interview knows of the child besides the answers weighed: every task it has answered
// (never asked again) and the score its tasks are drawn at now.
struct Interview {
  std::vector<std::pair<int32_t, int32_t>> answered;  // sorted
  int32_t score = 0;
};

// Tasks of the child's rung that fit the five boxes under every open cause, chosen greedily so that
// together they tell every two open causes apart: the candidates not far less likely than the
// likeliest that write some of the child's wrong answers, the likeliest and the right method always.
// Two tasks at least where they can be had, so that one slip does not decide; none when one cause is
// left.
std::vector<TellingTask> TellingTasks(const std::vector<Candidate>& candidates,
                                      const std::vector<Answer>& answers, const Interview& interview,
                                      const Parameters& parameters);

}  // namespace diagnosis
