// The style of the telling tasks and the splits, to be added to the page's one style sheet.
#pragma once

#include "report/markup/Markup.h"

namespace report {

extern const Literal kNextStepsStyle;

}  // namespace report
