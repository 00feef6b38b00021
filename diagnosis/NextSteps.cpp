// Each step only where the verdict leaves the question open: a named cause needs no telling tasks,
// and a named procedure already says where its mistakes fall.
#include "diagnosis/NextSteps.h"

#include "diagnosis/Digits.h"
#include "diagnosis/Forms.h"
#include "diagnosis/TellingTasks.h"
#include "diagnosis/WhereMistakesGather.h"

namespace diagnosis {

void AddNextSteps(Diagnosis& diagnosis, const std::vector<Answer>& answers,
                  const std::vector<Candidate>& candidates) {
  switch (diagnosis.verdict) {
    case Verdict::kProcedure: {
      const ProcedureFinding& finding = *diagnosis.procedure;
      diagnosis.procedure_split = SplitOf(answers, [&finding](int32_t first, int32_t second) {
        return Writes(*finding.procedure, finding.form, first, second) !=
               AsBoxesShow(forms::RightSum(first, second));
      });
      break;
    }
    case Verdict::kTooFewAnswers:
      diagnosis.where = WhereMistakesGather(answers);
      diagnosis.telling = TellingTasks(candidates, answers);
      break;
    case Verdict::kNoMistakes:
    case Verdict::kFacts:
    case Verdict::kSlips:
      break;
  }
}

}  // namespace diagnosis
