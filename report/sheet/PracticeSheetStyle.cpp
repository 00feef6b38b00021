// The practice sheet on screen and on paper. On paper it is an A4 page of its own in millimetres
// and points, sized for the ladder's widest task (three digits and a box for the fourth), so nothing
// reaches the margins however long the history; the carry mark is the window's red bar.
#include "report/sheet/PracticeSheetStyle.h"

namespace report {

// Plain CSS held as one constant, in three layers: the base rules, then narrow screens, then
// print. The media blocks must stay last, since at equal specificity the later rule wins. The
// example's 17pt in print holds against the 20pt set further down only because its selector is
// more specific. Cells, boxes and carry marks are sized in em, so changing the table's font size
// scales the whole column: at 20pt a cell is 25pt wide. In print, twelve tasks fill four rows of
// three and their answers two rows of six. The header's extern declaration gives this const
// external linkage.
constinit const Literal kPracticeSheetStyle = R"css(
.practice-page { margin: 18px 0; padding: 14px 18px; border: 2px dashed #9bb89b; border-radius: 10px;
  background: #fff; }
.practice-who { display: flex; flex-wrap: wrap; gap: 6px 32px; margin: 4px 0 10px; }
.write-here { display: inline-block; width: 14em; max-width: 60vw; border-bottom: 1px solid #333;
  margin-left: 6px; height: 1.1em; vertical-align: baseline; }
.practice-example { display: flex; flex-wrap: wrap; align-items: flex-start; gap: 6px 22px;
  border-left: 5px solid #c4e6c7; padding: 4px 10px; margin: 0 0 10px; }
.example-column p { margin: 0 0 2px; font-weight: bold; }
.example-steps { margin: 2px 0; padding-left: 18px; max-width: 34em; }
.practice-how { margin: 0 0 10px; }
.practice-tasks { display: grid; grid-template-columns: repeat(auto-fill, minmax(12em, 1fr));
  gap: 14px 18px; list-style: none; margin: 0; padding: 0; }
.practice-tasks li { display: flex; align-items: flex-start; gap: 4px; break-inside: avoid; }
.task-number { min-width: 1.8em; text-align: right; font-size: 14px; line-height: 1.6; }
table.practice-column { border-collapse: separate; border-spacing: 0; margin: 0;
  font: 22px/1 "DejaVu Sans Mono", "Liberation Mono", monospace; }
table.practice-column td { border: none; padding: 0; width: 1.25em; height: 1.3em; text-align: center;
  vertical-align: middle; }
table.practice-column tr.last td { border-bottom: 2px solid #333; }
/* The gap between the boxes is inside each cell, so the line above them runs unbroken. */
table.practice-column td.box { border: 0.1em solid transparent; border-top-width: 0.2em;
  box-shadow: inset 0 0 0 1.5px #333; background-clip: padding-box; }
table.practice-column tr.carries td { height: 0.3em; vertical-align: top; }
.carry-mark { display: block; height: 0.22em; margin: 0 0.1em; background: #ff0000; }
.answer-strip { margin: 18px 0 0; }
.cut-line { border-top: 1.5px dashed #333; margin: 0 2px 6px; height: 0; text-align: center; }
.cut-line span { position: relative; top: -0.75em; background: #fff; padding: 0 8px; font-size: 13px; }
.answers-title { margin: 0 0 4px; font-size: 13px; }
.answer-list { display: grid; grid-template-columns: repeat(auto-fill, minmax(6em, 1fr)); gap: 2px 10px;
  list-style: none; margin: 0; padding: 0; font-size: 13px; }
.answer-list li { white-space: nowrap; }
@media screen and (max-width: 600px) {
  .practice-page { padding: 10px 8px; }
  table.practice-column { font-size: 18px; }
}
@media print {
  .practice-page { break-before: page; break-after: page; break-inside: avoid; border: none;
    padding: 0 2mm; margin: 0; }
  .practice-page h3 { font-size: 15pt; margin: 0 0 3mm; }
  .practice-who { font-size: 12pt; gap: 0 14mm; margin: 0 0 5mm; }
  .write-here { width: 62mm; max-width: none; }
  .practice-example { font-size: 10.5pt; gap: 2mm 8mm; margin: 0 0 4mm; padding: 1mm 3mm;
    border-left-color: #000; }
  .practice-example table.practice-column { font-size: 17pt; }
  .example-steps { max-width: 120mm; }
  .practice-how { font-size: 10.5pt; margin: 0 0 5mm; }
  .practice-tasks { grid-template-columns: repeat(3, 1fr); gap: 9mm 4mm; }
  .task-number { min-width: 8mm; font-size: 12pt; line-height: 1.7; }
  table.practice-column { font-size: 20pt; }
  .answer-strip { margin-top: 9mm; }
  .cut-line span, .answers-title, .answer-list { font-size: 10.5pt; }
  .answer-list { grid-template-columns: repeat(6, 1fr); gap: 1mm 3mm; }
}
)css";

}  // namespace report
