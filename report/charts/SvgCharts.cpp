// SVG by hand: a few rectangles, lines and texts per chart, sized in user units and scaled by CSS.
#include "report/charts/SvgCharts.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

#include "history/LocalCalendar.h"
#include "report/figures/FirstTryShare.h"
#include "report/markup/Markup.h"
#include "report/words/RussianWords.h"

namespace report {
namespace {

constexpr std::array<Literal, kOutcomeCount> kOutcomeFills = {"#1f7a33", "#f2c94c", "url(#help-stripes)",
                                                              "url(#left-stripes)"};

// One decimal place is finer than a printed pixel; the digits do not depend on the locale.
Markup Num(double value) { return Markup::Decimal(value); }

Markup Rect(double x, double y, double width, double height, Literal fill, Literal extra = "") {
  return "<rect x=\"" + Num(x) + "\" y=\"" + Num(y) + "\" width=\"" + Num(width) + "\" height=\"" +
         Num(height) + "\" fill=\"" + fill + "\"" + extra + "/>";
}

Markup Text(double x, double y, const std::string& text, const Markup& attributes = {}) {
  return "<text x=\"" + Num(x) + "\" y=\"" + Num(y) + "\"" + attributes + ">" + Html(text) + "</text>";
}

// The attributes are ours, never recorded text.
Markup Text(double x, double y, const std::string& text, Literal attributes) {
  return Text(x, y, text, Markup(attributes));
}

Markup Line(double x1, double y1, double x2, double y2, Literal attributes) {
  return "<line x1=\"" + Num(x1) + "\" y1=\"" + Num(y1) + "\" x2=\"" + Num(x2) + "\" y2=\"" + Num(y2) +
         "\" " + attributes + "/>";
}

// The chart is described by its figure's caption and table; the drawing itself is decoration to a
// screen reader.
Markup Open(int width, int height, Literal css_class) {
  return "<svg class=\"" + Markup(css_class) + "\" viewBox=\"0 0 " + Markup::Integer(width) + " " +
         Markup::Integer(height) +
         "\" role=\"img\" aria-hidden=\"true\" xmlns=\"http://www.w3.org/2000/svg\">";
}

// A round step for the value axis that gives three to five lines.
int64_t AxisStep(int64_t max_value) {
  for (const int64_t step : {1, 2, 5, 10, 20, 25, 50, 100, 200, 500, 1000}) {
    if (max_value <= step * 4) return step;
  }
  return (max_value / 4 / 1000 + 1) * 1000;
}

// The scale stands on both sides: a phone opens a wide chart at its newest, right-hand end.
Markup ValueAxis(int64_t top, double left, double right, double bottom, double height) {
  Markup svg;
  const int64_t step = AxisStep(top);
  for (int64_t value = 0; value <= top; value += step) {
    const double y = bottom - height * static_cast<double>(value) / static_cast<double>(top);
    svg += Line(left, y, right, y, "class=\"grid\"");
    svg += Text(left - 4, y + 4, Number(value), " class=\"axis\" text-anchor=\"end\"");
    svg += Text(right + 4, y + 4, Number(value), " class=\"axis\"");
  }
  return svg;
}

// A narrow screen makes a chart of days or weeks this many times as wide as itself (ReportStyle's
// 240%) and opens it at its right end, so the screen's left edge falls at the same place of every
// such chart, whatever the phone; no label may straddle it.
constexpr double kPhoneScreens = 2.4;
constexpr double kAxisCharWidth = 7.7;  // the widest of the axis font's letters and digits

double OpeningEdge(double chart_width) { return chart_width * (1 - 1 / kPhoneScreens); }

double LabelWidth(std::string_view text) {
  // UTF-8: every byte but a continuation byte starts a letter.
  const auto letters = std::count_if(
      text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
  return kAxisCharWidth * static_cast<double>(letters);
}

// Centred under its point, or beside it when centred it would straddle the phone's opening edge.
Markup EdgeSafeText(double x, double y, const std::string& text, double chart_width) {
  const double edge = OpeningEdge(chart_width);
  const double half = LabelWidth(text) / 2;
  if (x - half >= edge || x + half <= edge)
    return Text(x, y, text, " class=\"axis\" text-anchor=\"middle\"");
  return Text(x, y, text,
              x < edge ? Literal(" class=\"axis\" text-anchor=\"end\"") : Literal(" class=\"axis\""));
}

// A week by its Monday's date; a month by its name with the year under it, short enough that the
// labels keep apart.
Markup PeriodLabel(double x, int64_t first_day, bool by_month, double chart_width) {
  constexpr double kFirstLine = 168, kSecondLine = 182;
  if (!by_month) return EdgeSafeText(x, kFirstLine, ShortDate(first_day), chart_width);
  const std::string month = MonthName(first_day);
  const std::string year = std::to_string(history::CivilFromDay(first_day).year);
  return EdgeSafeText(x, kFirstLine, month, chart_width) +
         EdgeSafeText(x, kSecondLine, year, chart_width);
}

}  // namespace

Literal OutcomeFill(int outcome) { return kOutcomeFills[outcome]; }

Markup SharedSvgDefinitions() {
  return Markup(
      "<svg class=\"defs\" width=\"0\" height=\"0\" aria-hidden=\"true\" "
      "xmlns=\"http://www.w3.org/2000/svg\"><defs>"
      "<pattern id=\"help-stripes\" width=\"6\" height=\"6\" patternUnits=\"userSpaceOnUse\" "
      "patternTransform=\"rotate(45)\"><rect width=\"6\" height=\"6\" fill=\"#5b6fd6\"/>"
      "<rect width=\"2\" height=\"6\" fill=\"#ffffff\"/></pattern>"
      "<pattern id=\"left-stripes\" width=\"6\" height=\"6\" patternUnits=\"userSpaceOnUse\">"
      "<rect width=\"6\" height=\"6\" fill=\"#e4e4e4\"/><rect width=\"6\" height=\"2\" "
      "fill=\"#707070\"/>"
      "</pattern></defs></svg>");
}

Literal CalendarShade(int64_t tasks) {
  if (tasks <= 0) return "#f4f7f4";
  if (tasks < 5) return "#c4e6c7";
  if (tasks < 10) return "#7cc784";
  if (tasks < 20) return "#2f9a45";
  return "#145a22";
}

Markup CalendarSvg(const std::vector<DayFigure>& calendar) {
  constexpr int kCell = 64;
  constexpr int kTop = 20;
  const int rows = static_cast<int>((calendar.size() + 6) / 7);
  Markup svg = Open(7 * kCell, kTop + rows * kCell, "calendar");
  static constexpr std::array<const char*, 7> kWeekdays = {"пн", "вт", "ср", "чт", "пт", "сб", "вс"};
  for (int column = 0; column < 7; ++column)
    svg += Text(column * kCell + kCell / 2.0, 14, kWeekdays[column],
                " class=\"axis\" text-anchor=\"middle\"");
  for (size_t i = 0; i < calendar.size(); ++i) {
    const DayFigure& day = calendar[i];
    const double x = static_cast<double>(i % 7) * kCell + 2;
    const double y = kTop + static_cast<double>(i / 7) * kCell + 2;
    const bool dark = day.tasks >= 10;
    if (day.future) {
      svg += Rect(x, y, kCell - 4, kCell - 4, "none", " class=\"future\"");
      continue;
    }
    svg += Rect(x, y, kCell - 4, kCell - 4, CalendarShade(day.tasks), " class=\"day\"");
    const Literal ink = dark ? Literal("on-dark") : Literal("on-light");
    svg += Text(x + 5, y + 15, std::to_string(history::CivilFromDay(day.day).day),
                Markup(" class=\"") + ink + "\"");
    if (day.tasks > 0) {
      svg += Text(x + (kCell - 4) / 2.0, y + 37, Number(day.tasks),
                  Markup(" text-anchor=\"middle\" font-weight=\"bold\" class=\"count ") + ink + "\"");
      // Rounded to the nearest minute, a day of quick tasks would read as no practice at all.
      const std::string minutes = day.minutes > 0 ? Number(day.minutes) + " мин" : "<1 мин";
      svg += Text(x + (kCell - 4) / 2.0, y + 54, minutes,
                  Markup(" text-anchor=\"middle\" class=\"minutes ") + ink + "\"");
    }
  }
  return svg + "</svg>";
}

Markup OutcomeBarsSvg(const std::vector<DayFigure>& calendar) {
  constexpr double kLeft = 34, kRightScale = 34, kBottom = 150, kHeight = 130, kBar = 16, kGap = 4;
  const double right = kLeft + calendar.size() * (kBar + kGap) + 2;
  int64_t top = 1;
  for (const DayFigure& day : calendar) top = std::max(top, day.tasks);
  top = (top + AxisStep(top) - 1) / AxisStep(top) * AxisStep(top);
  Markup svg = Open(static_cast<int>(right + kRightScale), 172, "bars");
  svg += ValueAxis(top, kLeft, right, kBottom, kHeight);
  for (size_t i = 0; i < calendar.size(); ++i) {
    const DayFigure& day = calendar[i];
    const double x = kLeft + i * (kBar + kGap) + kGap / 2;
    double y = kBottom;
    for (int outcome = 0; outcome < kOutcomeCount; ++outcome) {
      const double height =
          kHeight * static_cast<double>(day.by_outcome[outcome]) / static_cast<double>(top);
      if (height <= 0) continue;
      y -= height;
      svg += Rect(x, y, kBar, height, OutcomeFill(outcome), " class=\"bar\"");
    }
    if (history::WeekdayOf(day.day) == 0)
      svg += Text(x, kBottom + 16, ShortDate(day.day), " class=\"axis\"");
  }
  svg += Line(kLeft, kBottom, right, kBottom, "class=\"base\"");
  return svg + "</svg>";
}

Markup ShareLineSvg(const std::vector<ShareFigure>& shares, bool by_month) {
  // The margins hold the scale on both sides and half of a month's name beside the outermost points.
  constexpr double kLeft = 50, kRight = 700, kTop = 10, kBottom = 150, kInset = 40, kWidth = 740;
  Markup svg = Open(static_cast<int>(kWidth), 190, "line");
  for (const int percent : {0, 25, 50, 75, 100}) {
    const double y = kBottom - (kBottom - kTop) * percent / 100.0;
    svg += Line(kLeft, y, kRight, y, "class=\"grid\"");
    svg += Text(kLeft - 4, y + 4, std::to_string(percent) + "%", " class=\"axis\" text-anchor=\"end\"");
    svg += Text(kRight + 4, y + 4, std::to_string(percent) + "%", " class=\"axis\"");
  }
  const double step =
      shares.size() > 1 ? (kRight - kLeft - 2 * kInset) / static_cast<double>(shares.size() - 1) : 0;
  Markup path;
  Markup dots;
  bool stretch_ended = true;  // at the start and after a gap the next point moves rather than draws
  // At most six labels, so that one moved aside of the phone's opening edge still clears its
  // neighbours. They are counted from the newest, which is always named: a phone opens at it.
  const size_t label_every = std::max<size_t>(1, (shares.size() + 5) / 6);
  for (size_t i = 0; i < shares.size(); ++i) {
    const ShareFigure& share = shares[i];
    const double x = kRight - kInset - step * static_cast<double>(shares.size() - 1 - i);
    if ((shares.size() - 1 - i) % label_every == 0)
      svg += PeriodLabel(x, share.first_day, by_month, kWidth);
    const std::optional<int64_t> percent = FirstTryPercent(share.first_try, share.checked);
    if (!percent) {
      path += " ";  // a gap: the next point starts a new stretch
      stretch_ended = true;
      continue;
    }
    const double y = kBottom - (kBottom - kTop) * static_cast<double>(*percent) / 100.0;
    path += stretch_ended ? Literal("M") : Literal("L");
    stretch_ended = false;
    path += Num(x) + "," + Num(y);
    if (shares.size() <= 60) dots += "<circle cx=\"" + Num(x) + "\" cy=\"" + Num(y) + "\" r=\"3.5\"/>";
  }
  svg += "<path class=\"share\" d=\"" + path + "\"/><g class=\"dots\">" + dots + "</g>";
  return svg + "</svg>";
}

// Each kind's title stands above its two bars, so the chart is narrow enough for a phone at a label
// size it can read, and the longest bar leaves room for its count.
Markup MistakeBarsSvg(const std::vector<MistakeFigure>& mistakes) {
  constexpr double kWidth = 330, kBarsWidth = 285, kRow = 52;
  int64_t top = 1;
  for (const MistakeFigure& mistake : mistakes) top = std::max({top, mistake.recent, mistake.before});
  Markup svg = Open(static_cast<int>(kWidth), static_cast<int>(kRow * mistakes.size() + 4), "mistakes");
  for (size_t i = 0; i < mistakes.size(); ++i) {
    const MistakeFigure& mistake = mistakes[i];
    const double y = kRow * static_cast<double>(i);
    svg += Text(0, y + 14, MistakeChartTitle(mistake));
    const double recent = kBarsWidth * static_cast<double>(mistake.recent) / static_cast<double>(top);
    const double before = kBarsWidth * static_cast<double>(mistake.before) / static_cast<double>(top);
    svg += Rect(0, y + 20, recent, 14, "#c0392b", " class=\"recent\"");
    svg += Text(recent + 4, y + 32, Number(mistake.recent), " class=\"axis\"");
    svg += Rect(0, y + 36, before, 9, "url(#left-stripes)", " class=\"before\"");
    svg += Text(before + 4, y + 46, Number(mistake.before), " class=\"axis\"");
  }
  return svg + "</svg>";
}

}  // namespace report
