// The finding's own test of a task, the same the diagnosis counted the child's answers by.
#include "diagnosis/PracticeChoice.h"

#include "diagnosis/Digits.h"
#include "diagnosis/Forms.h"
#include "diagnosis/TaskKinds.h"

namespace diagnosis {

std::vector<TaskTest> PracticeForFindings(const Diagnosis& diagnosis) {
  std::vector<TaskTest> tests;
  if (diagnosis.procedure) {
    // The form the child writes: a child who writes the leftmost column whole gets the tasks whose
    // only carry makes a new digit right, and they would practise nothing.
    const ProcedureFinding& finding = *diagnosis.procedure;
    tests.push_back([procedure = finding.procedure, form = finding.form](int32_t first, int32_t second) {
      return Writes(*procedure, form, first, second) != AsBoxesShow(forms::RightSum(first, second));
    });
  }
  for (const FactFinding& fact : diagnosis.facts) {
    tests.push_back(
        [pair = fact.pair](int32_t first, int32_t second) { return Meets(first, second, pair); });
  }
  if (diagnosis.where) {
    tests.push_back([kind = diagnosis.where->kind](int32_t first, int32_t second) {
      return IsOfKind(kind, first, second);
    });
  }
  return tests;
}

}  // namespace diagnosis
