// The telling tasks set large, as a parent copies them onto paper; each stays whole on a printed page,
// two side by side there, so that they cost the pupil's two sheets no more than a few lines.
#include "report/page/NextStepsStyle.h"

namespace report {

constinit const Literal kNextStepsStyle = R"css(
.finding-split { margin: 2px 0; }
.telling { border-left: 5px solid #6b8fd4; background: #f3f7ff; padding: 6px 12px; margin: 8px 0; }
.telling > p { margin: 2px 0 4px; }
.telling-tasks { margin: 0; padding-left: 1.6em; }
.telling-tasks > li { break-inside: avoid; margin: 6px 0; }
.telling-task { font: bold 20px/1.3 "DejaVu Sans Mono", "Liberation Mono", monospace; margin: 0; }
.telling-answers { margin: 2px 0; padding-left: 18px; }
.telling-other-once { display: none; }
@media print {
  .telling { background: none; border-left-color: #000; padding: 2px 8px; margin: 4px 0; }
  .telling-tasks { display: grid; grid-template-columns: 1fr 1fr; gap: 0 8mm; }
  .telling-tasks > li { margin: 2px 0; }
  .telling-task { font-size: 13pt; }
  .telling-answers { font-size: 9pt; line-height: 1.25; }
  /* Paper keeps to two pages a pupil: the summary at the top gives the same counts, and what any
     other answer means is said once under the tasks. */
  [data-finding^="where-"] > .finding-split { display: none; }
  .telling-other { display: none; }
  .telling-other-once { display: block; font-size: 9pt; margin: 0; }
}
)css";

}  // namespace report
