// Findings on screen and in print: the wrong digits ringed, so they show in grey too.
#include "report/page/DiagnosisStyle.h"

namespace report {

// The class names are those the findings' markup writes, so a name changed there must change here
// too. The ring is an outline, which takes no room in the layout: a marked digit stays in line
// with the column above it, and the negative offset draws the ring inside its cell. Print turns
// ring and digit black but keeps the outline, so the mark doesn't rest on colour. Examples and
// list items avoid page breaks, which keeps a column in one piece.
constinit const Literal kDiagnosisStyle = R"css(
.findings { margin: 6px 0 12px; }
.finding-list { list-style: none; padding: 0; margin: 0; }
.finding-list > li, .facts { border-left: 5px solid #d4b300; background: #fffdf0; padding: 6px 12px;
  margin: 8px 0; break-inside: avoid; }
.finding-text { font-weight: bold; margin: 2px 0; }
.advice { margin: 4px 0 2px; }
.advice::before { content: "✎ "; }
.examples { display: flex; flex-wrap: wrap; gap: 10px 22px; margin: 6px 0; }
figure.column-example { margin: 0; break-inside: avoid; }
figure.column-example table { border-collapse: collapse; margin: 0;
  font: 20px/1.25 "DejaVu Sans Mono", "Liberation Mono", monospace; }
figure.column-example td { border: none; padding: 0 4px; text-align: center; min-width: 1em; }
figure.column-example td.sign { padding-right: 2px; }
figure.column-example tr.sum td { border-top: 2px solid #333; }
figure.column-example td.wrong { color: #b00020; font-weight: bold; border-radius: 50%;
  outline: 2px solid #b00020; outline-offset: -2px; }
figure.column-example figcaption { font-weight: normal; font-size: 12px; color: #3c4a3c; margin: 2px 0 0; }
.fact-list { margin: 4px 0; padding-left: 20px; }
.gone-list { margin: 6px 0; padding-left: 20px; color: var(--dark, #14532d); }
@media print {
  .finding-list > li, .facts { background: none; border-left-color: #000; }
  figure.column-example table { font-size: 11pt; }
  figure.column-example td.wrong { color: #000; outline-color: #000; }
}
)css";

}  // namespace report
