// The parts of the findings that say what to do next: where the mistakes gather, a named procedure's
// own split, and the tasks to set that would tell the open causes apart.
#pragma once

#include <vector>

#include "diagnosis/Results.h"
#include "report/markup/Markup.h"

namespace report {

// Marked data-finding="where-carry" (or where-zero, where-one-digit).
Markup WhereHtml(const diagnosis::WhereFinding& where);
Markup ProcedureSplitHtml(const diagnosis::Split& split);
// Each task marked data-telling="A+B", followed by the answer each open cause would give; empty for
// no tasks.
Markup TellingHtml(const std::vector<diagnosis::TellingTask>& tasks);

}  // namespace report
