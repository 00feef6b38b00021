// A pupil's switch for tasks chosen from the answers on the page: its state, the command and menu item
// that turn it, and what was chosen of the latest tasks.
#pragma once

#include "report/figures/PupilFigures.h"
#include "report/markup/Markup.h"

namespace report {

// Empty for a pupil the program has no switch for (a name the lesson does not use).
Markup PracticeSwitchHtml(const PupilFigures& figures);

}  // namespace report
