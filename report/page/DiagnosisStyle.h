// The style of the findings and the practice sheet, to be added to the page's one style sheet.
#pragma once

#include "report/markup/Markup.h"

namespace report {

extern const Literal kDiagnosisStyle;

}  // namespace report
