// The verdict one to a line, with the same keys as the page.
#include "report/text/DiagnosisText.h"

#include "report/words/DiagnosisWords.h"
#include "report/words/NextStepsWords.h"

namespace report {

// Prints a diagnosis as indented lines, picking the wording by the alternative its verdict holds.
// The sentences come from the `Line` functions of the words files; this code adds only the
// heading, the indentation, the order and the line ends. The early return stands before the
// heading, so a heading never appears for a diagnosis with no wrong first check and nothing gone.
// Findings gone come last, whichever verdict was printed.
void WriteDiagnosisText(const diagnosis::Diagnosis& diagnosis, std::ostream& out) {
  if (diagnosis.wrong_first_checks == 0 && diagnosis.gone.empty()) return;
  out << "  findings (last " << diagnosis.recent_tasks << " first answers):\n";
  const auto tasks = [&out](const std::vector<diagnosis::TellingTask>& telling) {
    for (const diagnosis::TellingTask& task : telling) out << "    " << TellingLine(task) << "\n";
  };
  // `std::visit` needs a handler for every alternative, so a new kind of verdict does not compile
  // until it has its lines here.
  std::visit(diagnosis::Overloaded{
                 [](const diagnosis::NoMistakes&) {},
                 [&out](const diagnosis::CausesNamed& causes) {
                   for (const diagnosis::ProcedureFinding& finding : causes.procedures)
                     out << "    " << FindingLine(finding) << "\n";
                   for (const diagnosis::FactFinding& fact : causes.facts)
                     out << "    " << FactLine(fact) << "\n";
                 },
                 [&](const diagnosis::MistakesGather& gather) {
                   out << "    " << WhereLine(gather.where) << "\n";
                   tasks(gather.telling);
                 },
                 [&](const diagnosis::TooEarly& early) {
                   out << "    " << TooFewLine(diagnosis, early) << "\n";
                   tasks(early.telling);
                 },
                 [&](const diagnosis::Slips&) { out << "    " << SlipsLine(diagnosis) << "\n"; }},
             diagnosis.verdict);
  for (const diagnosis::GoneFinding& gone : diagnosis.gone) out << "    " << GoneLine(gone) << "\n";
}

}  // namespace report
