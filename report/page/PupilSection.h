// One pupil's part of the parents' page as HTML, made from the figures alone.
#pragma once

#include <string>

#include "report/figures/PupilFigures.h"
#include "report/markup/Markup.h"
#include "report/words/SectionWords.h"  // MainTrouble, the summary's sentence

namespace report {

// The whole section; `index` numbers the sections of the page for their headings' ids.
Markup PupilSection(const PupilFigures& figures, int index);

// Its parts, each a fragment of HTML.
// What a parent takes in at a glance: this week against the same days of last week, the main trouble.
Markup SummaryHtml(const PupilFigures& figures);
Markup GlanceHtml(const Glance& glance, const std::string& pupil);
Markup HowOftenHtml(const PupilFigures& figures);
Markup HowWellHtml(const PupilFigures& figures);
Markup MistakesHtml(const PupilFigures& figures);
Markup LastTasksHtml(const PupilFigures& figures);

}  // namespace report
