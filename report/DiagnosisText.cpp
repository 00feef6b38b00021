// The findings one to a line, with the same keys as the page.
#include "report/DiagnosisText.h"

#include "report/DiagnosisWords.h"

namespace report {

// Prints nothing unless a first check was wrong or an earlier finding has gone. Otherwise a
// heading with the number of checked tasks comes first, then procedures, facts, slips and gone
// findings; the slips line appears only when there are no procedures and no facts.
void WriteDiagnosisText(const Diagnosis& diagnosis, std::ostream& out) {
  if (diagnosis.wrong_first_checks == 0 && diagnosis.gone.empty()) return;
  out << "  findings (last " << diagnosis.recent_tasks << " tasks checked):\n";
  for (const ProcedureFinding& finding : diagnosis.procedures)
    out << "    " << FindingLine(finding) << "\n";
  for (const FactFinding& fact : diagnosis.facts) out << "    " << FactLine(fact) << "\n";
  if (diagnosis.slips()) {
    out << "    " << kSlipsKey << ": " << diagnosis.wrong_first_checks << " of "
        << diagnosis.recent_tasks << " tasks wrong at the first check, no pattern\n";
  }
  for (const GoneFinding& gone : diagnosis.gone) out << "    " << GoneLine(gone) << "\n";
}

}  // namespace report
