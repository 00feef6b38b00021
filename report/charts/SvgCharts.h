// The page's charts as inline SVG text: drawn from the figures, with nothing to load.
#pragma once

#include <string>
#include <vector>

#include "report/figures/PupilFigures.h"
#include "report/markup/Markup.h"

namespace report {

// The fill of each outcome in the bars, in the order of history::Outcome; the legend uses them too.
// Two of them are striped so that a black-and-white print still tells all four apart.
Literal OutcomeFill(int outcome);
// The definitions the striped fills refer to; once per page, in a hidden SVG.
Markup SharedSvgDefinitions();

// Five weeks of squares, Monday first, shaded by tasks, with the minutes practised in each.
Markup CalendarSvg(const std::vector<DayFigure>& calendar);
// Tasks per day as bars stacked by outcome.
Markup OutcomeBarsSvg(const std::vector<DayFigure>& calendar);
// The first-try share of each week (or month) as a line; a period without tasks is a gap.
Markup ShareLineSvg(const std::vector<ShareFigure>& shares, bool by_month);
// Each mistake kind's count in the last four weeks against the four before, as paired bars.
Markup MistakeBarsSvg(const std::vector<MistakeFigure>& mistakes);

// The calendar's shade for a number of tasks.
Literal CalendarShade(int64_t tasks);

}  // namespace report
