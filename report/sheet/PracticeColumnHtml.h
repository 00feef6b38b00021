// One task of the practice sheet written in a column, as the window shows it: the addends, the line,
// a box for each digit of the sum and, under the boxes, the row where the carries are marked.
#pragma once

#include "report/markup/Markup.h"
#include "report/sheet/PracticeTask.h"

namespace report {

// Empty boxes to fill in; one more box than the longer addend has digits, so the boxes do not tell
// whether the sum grows a digit.
Markup PracticeColumnHtml(const PracticeTask& task);

// The same task solved: the sum in its boxes and a red mark under each column that receives a carry.
Markup SolvedColumnHtml(const PracticeTask& task);

}  // namespace report
