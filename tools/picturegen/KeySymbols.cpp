// A zero drawn like a pen stroke, uneven where it closes, struck through.
#include "KeySymbols.h"

#include <cmath>
#include <vector>

#include "CairoBridge.h"
#include "SmoothOutline.h"

namespace picturegen {
namespace {

constexpr double kPenWidth = 6.2;
constexpr int kSteps = 120;

// Pressure of the pen along the stroke, t from 0 to 1: lighter where the pen
// lands and lifts, heavier along the way.
double PenWidth(double t) {
  return kPenWidth * (0.62 + 0.48 * std::sin(M_PI * std::min(1.0, t * 1.15)));
}

// Fills a stroke of varying width along `centre`, with round ends.
void BrushStroke(cairo_t* cr, const std::vector<Point>& centre) {
  const std::size_t n = centre.size();
  std::vector<Point> left, right;
  for (std::size_t i = 0; i < n; ++i) {
    const Point& before = centre[i == 0 ? 0 : i - 1];
    const Point& after = centre[i + 1 < n ? i + 1 : n - 1];
    const double dx = after.x - before.x, dy = after.y - before.y;
    const double length = std::hypot(dx, dy);
    const double half = PenWidth(static_cast<double>(i) / (n - 1)) / 2;
    const double nx = -dy / length * half, ny = dx / length * half;
    left.push_back({centre[i].x + nx, centre[i].y + ny});
    right.push_back({centre[i].x - nx, centre[i].y - ny});
  }
  cairo_new_path(cr);
  for (const Point& p : left) cairo_line_to(cr, p.x, p.y);
  for (auto p = right.rbegin(); p != right.rend(); ++p) {
    cairo_line_to(cr, p->x, p->y);
  }
  cairo_close_path(cr);
  cairo_fill(cr);
  for (const std::size_t end : {std::size_t{0}, n - 1}) {
    cairo_arc(cr, centre[end].x, centre[end].y, PenWidth(end == 0 ? 0.0 : 1.0) / 2, 0, 2 * M_PI);
    cairo_fill(cr);
  }
}

// The loop starts a little left of the top, runs round anticlockwise the way
// a hand writes a zero, and overshoots its start, drifting outwards.
std::vector<Point> ZeroLine(double cx, double cy, double rx, double ry) {
  constexpr double kStart = -M_PI / 2 - 0.35;
  constexpr double kSweep = -2 * M_PI - 0.6;
  constexpr double kSlant = 0.12;  // the top leans right, as handwriting does
  std::vector<Point> line;
  for (int i = 0; i <= kSteps; ++i) {
    const double t = static_cast<double>(i) / kSteps;
    const double angle = kStart + kSweep * t;
    const double wobble =
        1 + 0.06 * std::sin(2 * angle + 0.8) + 0.03 * std::sin(3 * angle + 2) + 0.16 * std::pow(t, 4);
    const double x = rx * wobble * std::cos(angle);
    const double y = ry * wobble * std::sin(angle);
    line.push_back({cx + x - kSlant * y, cy + y});
  }
  return line;
}

// One slash from lower left to upper right, slightly bowed.
std::vector<Point> SlashLine(double cx, double cy, double rx, double ry) {
  const Point from{cx - rx * 1.7, cy + ry * 0.95};
  const Point bend{cx - rx * 0.1, cy + ry * 0.15};
  const Point to{cx + rx * 1.75, cy - ry * 0.95};
  std::vector<Point> line;
  for (int i = 0; i <= kSteps; ++i) {
    const double t = static_cast<double>(i) / kSteps;
    const double a = (1 - t) * (1 - t), b = 2 * t * (1 - t), c = t * t;
    line.push_back({a * from.x + b * bend.x + c * to.x, a * from.y + b * bend.y + c * to.y});
  }
  return line;
}

}  // namespace

LegendPainter CrossedZeroSymbol() {
  return [](cairo_t* cr, const Box& face) {
    const double cx = face.CenterX();
    const double cy = face.CenterY();
    const double ry = face.Height() * 0.39;
    const double rx = ry * 0.74;
    SetSourceHex(cr, kLegendYellow);
    BrushStroke(cr, ZeroLine(cx, cy, rx, ry));
    BrushStroke(cr, SlashLine(cx, cy, rx, ry));
  };
}

}  // namespace picturegen
