// The finding's own test of a task, the same the diagnosis counted the child's answers by.
#include "diagnosis/PracticeChoice.h"

#include "diagnosis/TaskKinds.h"

namespace diagnosis {

std::vector<TaskTest> PracticeForFindings(const Diagnosis& diagnosis) {
  std::vector<TaskTest> tests;
  if (diagnosis.procedure) {
    tests.push_back([procedure = diagnosis.procedure->procedure](int32_t first, int32_t second) {
      return GoesWrong(*procedure, first, second);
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
