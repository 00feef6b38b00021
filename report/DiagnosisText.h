// The diagnosis as text lines for `--history`.
#pragma once

#include <ostream>

#include "report/Diagnosis.h"

namespace report {

// "  findings: carry-ignored: ..." lines, one per finding, fact and finding gone; a line for slips;
// nothing when recent work holds no mistake.
void WriteDiagnosisText(const Diagnosis& diagnosis, std::ostream& out);

}  // namespace report
