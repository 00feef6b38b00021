// The diagnosis as text lines for `--history`.
#pragma once

#include <ostream>

#include "diagnosis/Results.h"

namespace report {

// "  findings (...):" and a line for the verdict (a procedure, each fact, slips or too few answers)
// and for each finding gone; nothing when recent work holds no mistake and nothing has gone.
void WriteDiagnosisText(const diagnosis::Diagnosis& diagnosis, std::ostream& out);

}  // namespace report
