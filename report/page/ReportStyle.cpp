// One style sheet, inline, for screen and print; the print part keeps every chart readable in grey.
#include "report/page/ReportStyle.h"

namespace report {

// Lays out the page in layers: base rules for every medium first, then a block for narrow screens,
// then one for print. A media query adds no specificity, so an override such as the print width of
// svg.calendar wins only by standing after its base rule. The narrow block must lift max-width
// from svg.bars and svg.line, or the general 100% cap would cancel their 240%: in a 350px chart
// box they become 840px wide and scroll. Print swaps .middle-checks and .screen-only for
// .more-checks and .print-only, and starts a new sheet before each .pupil that follows another, so
// the first stays under the page head.
constinit const Literal kReportStyle = R"css(
:root { --green: #008000; --dark: #14532d; --yellow: #ffff80; --ink: #1b1b1b; }
* { box-sizing: border-box; }
body { margin: 0; background: #e9f3e9; color: var(--ink);
  font: 16px/1.45 "DejaVu Sans", "Liberation Sans", Arial, sans-serif; }
.page-head { background: var(--green); color: #fff; padding: 18px 24px; }
.page-head h1 { margin: 0 0 4px; font-size: 28px; }
.page-head p { margin: 0; }
.page-head a { color: var(--yellow); }
main { max-width: 980px; margin: 0 auto; padding: 12px 16px 40px; }
.notice { background: #fff8d6; border: 2px solid #d4b300; border-radius: 10px; padding: 14px 18px; margin: 16px 0; }
.pupil { background: #fff; border-radius: 14px; padding: 18px 22px; margin: 18px 0;
  box-shadow: 0 1px 4px rgba(0,0,0,.15); }
.pupil-head { display: flex; align-items: center; gap: 16px; border-bottom: 4px solid var(--green);
  padding-bottom: 10px; }
.pupil-head img { width: 84px; height: 83px; border-radius: 10px; }
.pupil-head h2 { margin: 0; font-size: 26px; color: var(--dark); }
.pupil-head p { margin: 2px 0 0; }
h3 { color: var(--dark); margin: 18px 0 6px; font-size: 20px; }
.glance { display: grid; grid-template-columns: repeat(4, 1fr); gap: 8px; margin: 10px 0; }
.glance div { background: #f0f8f0; border-radius: 8px; padding: 8px 10px; }
.glance dt { font-size: 13px; color: #3c4a3c; }
.glance dd { margin: 0; font-size: 22px; font-weight: bold; }
.glance .wide { grid-column: span 2; }
.glance .wide dd { font-size: 16px; font-weight: normal; }
figure { margin: 8px 0 14px; break-inside: avoid; }
figcaption { font-weight: bold; margin-bottom: 4px; }
figure.side { display: grid; grid-template-columns: auto 1fr; column-gap: 24px; align-items: start; }
figure.side figcaption { grid-column: 1 / -1; }
figure.side .numbers { max-height: 400px; }
svg { display: block; max-width: 100%; height: auto; font-size: 12px; }
svg.calendar { width: 448px; }
svg.bars { width: 100%; }
svg.line { width: 100%; }
svg.mistakes { width: 100%; max-width: 420px; }
svg.defs { position: absolute; }
svg text.axis { fill: #444; font-size: 12px; }
svg.calendar text.count { font-size: 17px; }
svg.calendar text.minutes { font-size: 12px; }
svg text.on-dark { fill: #fff; }
svg text.on-light { fill: #1b1b1b; }
svg rect.day { stroke: #5a7a5a; stroke-width: 1; }
svg rect.future { stroke: #bbb; stroke-dasharray: 3 3; }
svg rect.bar { stroke: #1b1b1b; stroke-width: .6; }
svg rect.recent, svg rect.before { stroke: #1b1b1b; stroke-width: .6; }
svg line.grid { stroke: #d6d6d6; }
svg line.base { stroke: #333; }
svg path.share { fill: none; stroke: var(--green); stroke-width: 3; }
svg g.dots circle { fill: var(--dark); }
.legend { display: flex; flex-wrap: wrap; gap: 14px; font-size: 14px; margin: 4px 0; padding: 0; list-style: none; }
.legend svg { display: inline-block; width: 14px; height: 14px; vertical-align: -2px; }
table { border-collapse: collapse; font-size: 14px; margin: 6px 0; }
th, td { border: 1px solid #c9d6c9; padding: 3px 8px; text-align: left; vertical-align: top; }
th { background: #eef6ee; }
td.n { text-align: right; }
td.sum { white-space: nowrap; }
.numbers { max-height: 15em; overflow: auto; display: inline-block; margin: 4px 0; }
.numbers caption { text-align: left; font-size: 13px; color: #3c4a3c; }
.mistake-list { margin: 6px 0; padding-left: 20px; }
.mistake-list li { margin: 3px 0; }
.good { color: var(--dark); font-weight: bold; }
.notes { background: #fff8d6; border-radius: 8px; padding: 8px 14px; }
.empty { color: #3c4a3c; font-style: italic; }
.summary { background: #fff8d6; border: 2px solid #d4b300; border-radius: 10px; padding: 2px 16px 10px;
  margin: 12px 0; }
.summary h3 { margin: 8px 0 4px; }
.summary p { margin: 0; font-size: 17px; }
.scroll { max-width: 100%; overflow-x: auto; }
.csv-hint { color: #3c4a3c; margin: 18px 0 0; }
.csv-hint code { overflow-wrap: anywhere; }
.more-checks, .print-only { display: none; }
/* A phone the page was sent to: one column; wide charts and tables scroll inside themselves, and no
   label is drawn smaller than 12 px. */
@media screen and (max-width: 600px) {
  .page-head { padding: 12px; }
  .page-head h1 { font-size: 22px; }
  main { padding: 6px 6px 24px; }
  .pupil { padding: 12px 10px; border-radius: 10px; }
  .pupil-head img { width: 56px; height: 55px; }
  .pupil-head h2 { font-size: 22px; }
  .glance { grid-template-columns: repeat(2, minmax(0, 1fr)); }
  figure.side { display: block; }
  .chart { max-width: 100%; overflow-x: auto; }
  /* Scrolled from the right, a chart of days or weeks opens at today, with no script to scroll it. */
  figure.timeline .chart { direction: rtl; }
  figure.timeline .chart > * { direction: ltr; }
  svg.calendar { width: 100%; }
  svg.calendar text { font-size: 15.5px; }
  svg.calendar text.count { font-size: 20px; }
  svg.calendar text.minutes { font-size: 15.5px; }
  svg.bars, svg.line { max-width: none; }
  /* As many screens wide as SvgCharts' kPhoneScreens, which keeps labels off the opening edge. */
  svg.bars, svg.line { width: 240%; }
  /* A table of the last tasks fits the screen: a sum stays on one line, the other cells wrap. */
  .last-tasks { font-size: 13px; }
  .last-tasks th, .last-tasks td { padding: 3px 4px; }
  .numbers { display: block; max-width: 100%; }
  .summary { padding: 2px 10px 8px; }
}
footer { color: #555; font-size: 13px; text-align: center; }
@media print {
  @page { size: A4; margin: 11mm; }
  body { background: #fff; font-size: 10.5pt; -webkit-print-color-adjust: exact; print-color-adjust: exact; }
  .page-head { background: none; color: #000; padding: 0 0 4px; border-bottom: 2px solid #000; }
  .page-head h1 { font-size: 16pt; }
  .csv-hint { display: none; }
  .summary { background: none; border: 1px solid #888; padding: 0 8px 4px; margin: 6px 0; }
  .summary h3 { margin: 4px 0 2px; }
  .summary p { font-size: 10pt; line-height: 1.35; }
  .middle-checks, .screen-only { display: none; }
  .more-checks { display: inline; }
  .print-only { display: list-item; }
  .notes { padding: 2px 8px; }
  .notes ul { margin: 0; padding-left: 18px; }
  main { max-width: none; padding: 0; }
  .pupil { box-shadow: none; border-radius: 0; padding: 0; margin: 0; }
  .pupil ~ .pupil { break-before: page; }
  .pupil-head { border-bottom-color: #000; }
  .pupil-head img { width: 56px; height: 55px; }
  h3 { font-size: 12.5pt; margin: 6px 0 2px; color: #000; break-after: avoid; }
  .glance { gap: 4px; margin: 4px 0; }
  .glance div { background: none; border: 1px solid #888; padding: 2px 6px; }
  .glance dt { font-size: 8.5pt; }
  .glance dd { font-size: 12pt; }
  .glance .wide dd { font-size: 9.5pt; line-height: 1.3; }
  .numbers { display: none; }
  svg.calendar { width: 85mm; }
  svg.bars, svg.line { width: 175mm; }
  svg.line { max-height: 34mm; }
  svg.bars { max-height: 40mm; }
  svg path.share { stroke: #000; }
  svg g.dots circle { fill: #000; }
  table { font-size: 8pt; line-height: 1.2; }
  th, td { padding: 0 5px; border-color: #777; }
  .last-tasks { break-inside: auto; }
  .scroll { overflow: visible; }
  footer { display: none; }
}
)css";

}  // namespace report
