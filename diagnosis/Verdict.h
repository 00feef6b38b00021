// The verdict on one stretch of first answers: the causes it names, or why it names none.
#pragma once

#include <vector>

#include "diagnosis/Answers.h"
#include "diagnosis/Parameters.h"
#include "diagnosis/Results.h"
#include "diagnosis/TellingTasks.h"

namespace diagnosis {

// The whole verdict on these answers, with the habits that have gone from them since they were last
// seen and the next steps.
Diagnosis DiagnoseAnswers(const std::vector<Answer>& answers, const Interview& interview,
                          const Parameters& parameters);
// Only the causes the verdict on these answers would name, for the weeks before the recent work.
CausesNamed NamedFindings(const std::vector<Answer>& answers, const Parameters& parameters);

}  // namespace diagnosis
