// The page's style sheet: the program's green and yellow on screen, two A4 pages per pupil in print.
#pragma once

#include "report/markup/Markup.h"

namespace report {

extern const Literal kReportStyle;

}  // namespace report
