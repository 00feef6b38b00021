// The telling tasks set large, as a parent copies them onto paper; each stays whole on a printed page.
#include "report/NextStepsStyle.h"

namespace report {

constinit const Literal kNextStepsStyle = R"css(
.finding-split { margin: 2px 0; }
.telling { border-left: 5px solid #6b8fd4; background: #f3f7ff; padding: 6px 12px; margin: 8px 0; }
.telling > p { margin: 2px 0 4px; }
.telling-tasks { margin: 0; padding-left: 1.6em; }
.telling-tasks > li { break-inside: avoid; margin: 6px 0; }
.telling-task { font: bold 20px/1.3 "DejaVu Sans Mono", "Liberation Mono", monospace; margin: 0; }
.telling-answers { margin: 2px 0; padding-left: 18px; }
@media print {
  .telling { background: none; border-left-color: #000; }
}
)css";

}  // namespace report
