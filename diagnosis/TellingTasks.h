// Tasks a parent can set, on paper or aloud, whose one answer tells apart the causes the child's
// answers so far leave open, as a teacher chooses problems for a diagnostic interview: new tasks each
// round, of the size the child works at now.
#pragma once

#include <cstdint>
#include <vector>

#include "diagnosis/Answers.h"
#include "diagnosis/Candidates.h"
#include "diagnosis/Parameters.h"
#include "diagnosis/Results.h"
#include "history/TaskRecord.h"

namespace diagnosis {

// What the interview knows of the child besides the answers weighed: every task recorded, oldest first
// (one answered is never asked again), the last at the score its tasks are drawn at now. Read only
// when telling tasks are chosen: most verdicts need none.
struct Interview {
  const std::vector<history::TaskRecord>& tasks;
  int32_t Score() const { return tasks.empty() ? 0 : tasks.back().score; }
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
