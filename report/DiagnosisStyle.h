// The style of the findings and the practice sheet, to be added to the page's one style sheet.
#pragma once

namespace report {

extern const char* const kDiagnosisStyle;

}  // namespace report
