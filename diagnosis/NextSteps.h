// What the verdict alone does not tell a parent: where the mistakes gather, the named procedure's
// own split, and the tasks that would tell the causes still open apart.
#pragma once

#include <vector>

#include "diagnosis/Answers.h"
#include "diagnosis/Candidates.h"
#include "diagnosis/Diagnosis.h"

namespace diagnosis {

// Fills `diagnosis`'s where, procedure_split and telling from the answers its verdict was drawn from.
void AddNextSteps(Diagnosis& diagnosis, const std::vector<Answer>& answers,
                  const std::vector<Candidate>& candidates);

}  // namespace diagnosis
