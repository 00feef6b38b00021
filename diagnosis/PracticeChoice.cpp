// The finding's own test of a task, the same the diagnosis counted the child's answers by.
#include "diagnosis/PracticeChoice.h"

#include "diagnosis/Facts.h"
#include "diagnosis/TaskKinds.h"

namespace diagnosis {

std::vector<TaskTest> PracticeForFindings(const Diagnosis& diagnosis) {
  std::vector<TaskTest> tests;
  // The form the child writes: a child who writes the leftmost column whole gets the tasks whose only
  // carry makes a new digit right, and they would practise nothing.
  for (const ProcedureFinding* finding : ProceduresNamed(diagnosis)) {
    tests.push_back(
        [procedure = finding->procedure, form = finding->form](int32_t first, int32_t second) {
          return GoesWrong(*procedure, form, first, second);
        });
  }
  for (const FactFinding& fact : FactsNamed(diagnosis)) {
    tests.push_back(
        [pair = fact.pair](int32_t first, int32_t second) { return Meets(first, second, pair); });
  }
  if (const auto* gather = std::get_if<MistakesGather>(&diagnosis.verdict)) {
    tests.push_back([kind = gather->where.kind](int32_t first, int32_t second) {
      return IsOfKind(kind, first, second);
    });
  }
  return tests;
}

}  // namespace diagnosis
