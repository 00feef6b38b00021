// The practice sheet on the page and on its own A4 page in print: lines for the name and the date,
// the worked example, the tasks, and the answers on a strip to cut off before the child gets it.
#pragma once

#include <string>

#include "report/markup/Markup.h"
#include "report/sheet/PracticeSheet.h"

namespace report {

// Each task's element carries data-practice="A+B"; `id` names the heading.
Markup PracticeSheetHtml(const PracticeSheet& sheet, const std::string& id);

}  // namespace report
