// A candidate's evidence in the child's own numbers: the tasks where it goes wrong, how many of them
// the child answered as it says, and the latest of those answers.
#pragma once

#include <vector>

#include "diagnosis/Answers.h"
#include "diagnosis/Diagnosis.h"

namespace diagnosis {

ProcedureFinding ProcedureEvidence(const Procedure& procedure, size_t form,
                                   const std::vector<Answer>& answers);

// For each fact of `facts`, its meetings and the answers that show it, the most often wrong first.
std::vector<FactFinding> FactEvidence(const FactTable& facts, const std::vector<Answer>& answers);

AnswerExample ExampleOf(const Answer& answer);

}  // namespace diagnosis
