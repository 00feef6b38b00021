// The style of the practice sheet, to be added to the page's one style sheet.
#pragma once

#include "report/markup/Markup.h"

namespace report {

extern const Literal kPracticeSheetStyle;

}  // namespace report
