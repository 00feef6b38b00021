// A candidate's evidence in the child's own numbers: the tasks where a habit goes wrong, how many of
// them the child answered its way, and the latest of those answers.
#pragma once

#include <vector>

#include "diagnosis/Answers.h"
#include "diagnosis/Candidates.h"
#include "diagnosis/Parameters.h"
#include "diagnosis/Results.h"

namespace diagnosis {

// `habit` as the child writes it with `facts`: an answer is its when the habit writes it, with the
// sums the child gives or with all of them known.
ProcedureFinding ProcedureEvidence(const Method& habit, const FactTable& facts,
                                   const std::vector<Answer>& answers, const Parameters& parameters);

// For each fact of `candidate`, its meetings and the answers that show it, the most often wrong first.
std::vector<FactFinding> FactEvidence(const Candidate& candidate, const std::vector<Answer>& answers,
                                      const Parameters& parameters);

// How often, on average over the answers `finding` counts as its habit's, a slip of the right sum
// would make them.
double SlipLikeness(const ProcedureFinding& finding, const std::vector<Answer>& answers);

// Wrong answers on the tasks where `habit` goes wrong that none of `others` (with `facts`) writes.
int WrongWhereItErrs(const Method& habit, const std::vector<Method>& others, const FactTable& facts,
                     const std::vector<Answer>& answers);

AnswerExample ExampleOf(const Answer& answer);

}  // namespace diagnosis
