// The diagnosis's result turned into the plain words the pupils' tests and benches compare.
#include "tests/support/PupilVerdict.h"

#include <variant>

#include "diagnosis/Diagnosis.h"
#include "tests/support/DiagnosisReading.h"

namespace verdict {
namespace {

// The key and counts are copied out of the finding into the habit's own string and numbers, so
// nothing in the result refers back to it.
NamedHabit HabitOf(const diagnosis::ProcedureFinding& finding) {
  NamedHabit habit{std::string(finding.procedure->key), finding.explained, finding.applicable, {}};
  // Without a fading in the finding the field stays unset, which keeps "not fading" apart from a
  // change whose counts are zero.
  if (finding.fading) {
    habit.fading = ShareChange{finding.fading->before.used, finding.fading->before.tasks,
                               finding.fading->since.used, finding.fading->since.tasks};
  }
  return habit;
}

}  // namespace

// The order is fixed: habits, then facts, then the where- key. Habits said gone are not among
// them.
std::vector<std::string> Verdict::Named() const {
  std::vector<std::string> keys;
  for (const NamedHabit& habit : habits) keys.push_back(habit.key);
  for (const NamedFact& fact : facts) keys.push_back(fact.key);
  if (!where.empty()) keys.push_back(where);
  return keys;
}

Verdict Diagnosed(const std::vector<history::TaskRecord>& tasks, int64_t now_ms) {
  // One run of the diagnosis serves every reading below, so all fields of the verdict speak of the
  // same result.
  const diagnosis::Diagnosis diagnosis = diagnosis::Diagnose(tasks, now_ms);
  Verdict verdict;
  for (const diagnosis::ProcedureFinding* finding : diagnosis::ProceduresNamed(diagnosis))
    verdict.habits.push_back(HabitOf(*finding));
  for (const diagnosis::FactFinding& fact : diagnosis::FactsNamed(diagnosis))
    verdict.facts.push_back({diagnosis::FactKey(fact.pair), fact.result});
  // A null finding leaves `where` empty, and Named() then skips it instead of listing an empty
  // key.
  if (const diagnosis::WhereFinding* where = diagnosis_test::Where(diagnosis))
    verdict.where = diagnosis::WhereKey(where->kind);
  verdict.gone = diagnosis::HabitsGone(diagnosis);
  verdict.slips = diagnosis_test::Slipped(diagnosis);
  verdict.too_early = diagnosis_test::TooEarly(diagnosis);
  for (const diagnosis::TellingTask& task : diagnosis::TellingTasksOf(diagnosis))
    verdict.telling.push_back({task.first, task.second});
  verdict.main_key = diagnosis_test::MainKey(diagnosis);
  return verdict;
}

}  // namespace verdict
