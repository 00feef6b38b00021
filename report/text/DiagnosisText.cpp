// The verdict one to a line, with the same keys as the page.
#include "report/text/DiagnosisText.h"

#include "report/words/DiagnosisWords.h"
#include "report/words/NextStepsWords.h"

namespace report {

void WriteDiagnosisText(const diagnosis::Diagnosis& diagnosis, std::ostream& out) {
  if (diagnosis.wrong_first_checks == 0 && diagnosis.gone.empty()) return;
  out << "  findings (last " << diagnosis.recent_tasks << " first answers):\n";
  if (diagnosis.procedure) out << "    " << FindingLine(*diagnosis.procedure) << "\n";
  for (const diagnosis::FactFinding& fact : diagnosis.facts) out << "    " << FactLine(fact) << "\n";
  if (diagnosis.verdict == diagnosis::Verdict::kSlips) out << "    " << SlipsLine(diagnosis) << "\n";
  if (diagnosis.verdict == diagnosis::Verdict::kTooFewAnswers)
    out << "    " << TooFewLine(diagnosis) << "\n";
  if (diagnosis.where) out << "    " << WhereLine(*diagnosis.where) << "\n";
  for (const diagnosis::TellingTask& task : diagnosis.telling)
    out << "    " << TellingLine(task) << "\n";
  for (const diagnosis::GoneFinding& gone : diagnosis.gone) out << "    " << GoneLine(gone) << "\n";
}

}  // namespace report
