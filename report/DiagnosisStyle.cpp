// Findings and the practice sheet on screen and in print: the wrong digits ringed, so they show in
// grey too, and the sheet alone on its A4 page.
#include "report/DiagnosisStyle.h"

namespace report {

// One CSS fragment styles both the findings and the practice sheet: base rules first, then
// overrides for narrow screens and for paper. The media blocks reuse the base selectors at equal
// specificity, so they must stay after them to win: the task grid has four columns, two up to
// 600px wide and three in print. Practice cells are sized in em, so changing only the table's font
// size rescales the boxes: 1.15em is 25.3px wide at 22px and 18.4px at 16px. The ring is an
// outline, which takes no layout space, so digits stay aligned. The sum line hangs on the table's
// second row, so row order in the markup matters.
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
.practice-sheet { margin: 18px 0; padding: 14px 18px; border: 2px dashed #9bb89b; border-radius: 10px;
  background: #fff; }
.practice-note { margin: 2px 0 10px; }
.practice-tasks { display: grid; grid-template-columns: repeat(4, 1fr); gap: 14px 18px; margin: 0;
  padding-left: 1.6em; font-size: 14px; }
.practice-tasks li { break-inside: avoid; }
table.practice-task { border-collapse: separate; border-spacing: 3px; margin: 0;
  font: 22px/1 "DejaVu Sans Mono", "Liberation Mono", monospace; }
table.practice-task td { border: none; padding: 0; width: 1.15em; height: 1.3em; text-align: center;
  vertical-align: middle; }
table.practice-task tr:nth-child(2) td { border-bottom: 2px solid #333; }
table.practice-task td.box { border: 1.5px solid #333; }
.practice-answers { transform: rotate(180deg); text-align: center; font-size: 13px; margin: 18px 0 0; }
@media screen and (max-width: 600px) {
  .practice-sheet { padding: 10px 8px; }
  .practice-tasks { grid-template-columns: repeat(2, 1fr); gap: 10px; padding-left: 1.4em; }
  table.practice-task { font-size: 16px; }
}
@media print {
  .finding-list > li, .facts { background: none; border-left-color: #000; }
  figure.column-example table { font-size: 13pt; }
  figure.column-example td.wrong { color: #000; outline-color: #000; }
  .practice-sheet { break-before: page; break-after: page; break-inside: avoid; border: none;
    padding: 0; margin: 0; }
  .practice-sheet h3 { font-size: 15pt; }
  .practice-tasks { grid-template-columns: repeat(3, 1fr); gap: 15mm 10mm; font-size: 11pt; }
  table.practice-task { font-size: 23pt; }
  .practice-answers { margin-top: 12mm; font-size: 10pt; }
}
)css";

}  // namespace report
