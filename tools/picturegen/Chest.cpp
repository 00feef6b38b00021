// The chest: lid, body, straps, filigree, blue stones, lock plate, flower.
#include "Chest.h"

#include <cmath>

#include "CairoBridge.h"

namespace picturegen {
namespace {

constexpr unsigned kGreen = 0x008000;
constexpr unsigned kDarkBronze = 0x3E2208;
constexpr unsigned kBronze = 0x8A5A1C;
constexpr unsigned kGold = 0xD4A43A;
constexpr unsigned kLightGold = 0xF4D878;
constexpr unsigned kEngraving = 0x6A3E10;
constexpr unsigned kStoneBlue = 0x1F4FD0;
constexpr unsigned kStoneDark = 0x0A1A5C;
constexpr unsigned kStoneGlint = 0xB8D8FF;

// The slot the smileys fall through, fixed by the layout of the window.
constexpr int kSlotLeft = 27;
constexpr int kSlotTop = 3;
constexpr int kSlotWidth = 68;
constexpr int kSlotHeight = 4;
// Nothing of the chest reaches this row; the component cuts the picture here.
constexpr int kFirstPlainRow = 89;

constexpr double kLeft = 6;
constexpr double kRight = 111;
constexpr double kCenterX = (kLeft + kRight) / 2;
constexpr double kLidBottom = 32;
constexpr double kBodyBottom = 81;
constexpr double kStrapWidth = 8;

void FillRect(cairo_t* cr, double x, double y, double w, double h, unsigned rgb) {
  cairo_rectangle(cr, x, y, w, h);
  SetSourceHex(cr, rgb);
  cairo_fill(cr);
}

// Gold that catches the light along the middle, like a curved metal band.
PatternPtr MetalGradient(double top, double bottom, unsigned edge, unsigned middle) {
  PatternPtr gradient(cairo_pattern_create_linear(0, top, 0, bottom));
  AddStopHex(gradient.get(), 0, edge);
  AddStopHex(gradient.get(), 0.4, middle);
  AddStopHex(gradient.get(), 1, edge);
  return gradient;
}

void FillWithMetal(cairo_t* cr, double top, double bottom, unsigned edge, unsigned middle) {
  PatternPtr gradient = MetalGradient(top, bottom, edge, middle);
  cairo_set_source(cr, gradient.get());
  cairo_fill_preserve(cr);
  SetSourceHex(cr, kDarkBronze);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

void Stone(cairo_t* cr, double x, double y, double radius) {
  cairo_arc(cr, x, y, radius + 0.7, 0, 2 * M_PI);
  SetSourceHex(cr, kStoneDark);
  cairo_fill(cr);
  cairo_arc(cr, x, y, radius, 0, 2 * M_PI);
  SetSourceHex(cr, kStoneBlue);
  cairo_fill(cr);
  cairo_arc(cr, x - radius * 0.35, y - radius * 0.35, radius * 0.35, 0, 2 * M_PI);
  SetSourceHex(cr, kStoneGlint);
  cairo_fill(cr);
}

// A curl of filigree wire: a spiral of `turns` turns that opens out to
// `radius`, turning the way `direction` (+1 or -1) says.
void Curl(cairo_t* cr, double cx, double cy, double radius, double start, double turns, int direction) {
  constexpr int kSteps = 40;
  cairo_new_sub_path(cr);
  for (int i = 0; i <= kSteps; ++i) {
    const double t = static_cast<double>(i) / kSteps;
    const double angle = start + direction * t * turns * 2 * M_PI;
    const double r = radius * (0.25 + 0.75 * t);
    cairo_line_to(cr, cx + r * std::cos(angle), cy + r * std::sin(angle));
  }
}

// Two curls joined back to back, the scroll of the filigree panels.
void Scroll(cairo_t* cr, double cx, double cy, double half_width, double radius, bool mirrored) {
  const int direction = mirrored ? -1 : 1;
  Curl(cr, cx - direction * half_width, cy, radius, 0, 1.1, direction);
  Curl(cr, cx + direction * half_width, cy, radius, M_PI, 1.1, direction);
  cairo_move_to(cr, cx - direction * half_width, cy - direction * radius);
  cairo_curve_to(cr, cx, cy - direction * radius * 1.6, cx, cy + direction * radius * 1.6,
                 cx + direction * half_width, cy + direction * radius);
}

void StrokeFiligree(cairo_t* cr, unsigned rgb) {
  SetSourceHex(cr, rgb);
  cairo_set_line_width(cr, 1.3);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

void Lid(cairo_t* cr) {
  cairo_move_to(cr, kLeft, kLidBottom);
  cairo_line_to(cr, kLeft, 14);
  cairo_curve_to(cr, kLeft, 5, kLeft + 8, 1.5, kLeft + 20, 1.5);
  cairo_line_to(cr, kRight - 20, 1.5);
  cairo_curve_to(cr, kRight - 8, 1.5, kRight, 5, kRight, 14);
  cairo_line_to(cr, kRight, kLidBottom);
  cairo_close_path(cr);
  FillWithMetal(cr, 1, kLidBottom, kBronze, kGold);

  // Filigree across the lid, then a row of stones along its lower band.
  for (double x = kLeft + 16; x < kRight - 14; x += 18) {
    Scroll(cr, x, 16, 5, 3.6, static_cast<int>(x) % 2 == 0);
  }
  // Dark wire on the bright lid, bright wire on the dark body.
  StrokeFiligree(cr, kEngraving);
  cairo_rectangle(cr, kLeft, kLidBottom - 5, kRight - kLeft, 5);
  FillWithMetal(cr, kLidBottom - 5, kLidBottom, kGold, kLightGold);
  for (double x = kLeft + 12; x < kRight - 8; x += 12) {
    Stone(cr, x, kLidBottom - 2.5, 1.6);
  }
}

// Thin gold frames round the two scroll panels, a stone at each corner.
void PanelFrames(cairo_t* cr) {
  constexpr double kTop = kLidBottom + 3.5, kBottom = kBodyBottom - 4.5;
  constexpr double kWidth = 28;
  for (const double left : {kLeft + kStrapWidth + 4.5, kRight - kStrapWidth - 4.5 - kWidth}) {
    cairo_rectangle(cr, left, kTop, kWidth, kBottom - kTop);
  }
  SetSourceHex(cr, kGold);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  for (const double left : {kLeft + kStrapWidth + 4.5, kRight - kStrapWidth - 4.5 - kWidth}) {
    for (const double x : {left, left + kWidth}) {
      for (const double y : {kTop, kBottom}) Stone(cr, x, y, 1.4);
    }
  }
}

void Body(cairo_t* cr) {
  cairo_rectangle(cr, kLeft + 2, kLidBottom, kRight - kLeft - 4, kBodyBottom - kLidBottom);
  FillWithMetal(cr, kLidBottom, kBodyBottom, kDarkBronze, kBronze);
  // Scrolls on the panels left and right of the flower.
  for (double y = kLidBottom + 11; y < kBodyBottom - 6; y += 14) {
    Scroll(cr, kLeft + 26, y, 7, 4.2, false);
    Scroll(cr, kRight - 26, y, 7, 4.2, true);
  }
  StrokeFiligree(cr, kLightGold);
  PanelFrames(cr);
  // Base band and feet.
  cairo_rectangle(cr, kLeft - 1, kBodyBottom - 2, kRight - kLeft + 2, 5);
  FillWithMetal(cr, kBodyBottom - 2, kBodyBottom + 3, kBronze, kLightGold);
  for (double x : {kLeft + 3, kRight - 15}) {
    cairo_rectangle(cr, x, kBodyBottom + 3, 12, 3.5);
    FillWithMetal(cr, kBodyBottom + 3, kBodyBottom + 6.5, kBronze, kGold);
  }
}

void Straps(cairo_t* cr) {
  for (double x : {kLeft + 2, kRight - 2 - kStrapWidth}) {
    cairo_rectangle(cr, x, 9, kStrapWidth, kBodyBottom - 9);
    FillWithMetal(cr, 9, kBodyBottom, kGold, kLightGold);
    for (double y = 16; y < kBodyBottom - 3; y += 11) {
      Stone(cr, x + kStrapWidth / 2, y, 1.8);
    }
  }
}

// Shield-shaped plate hanging from the lid, with a keyhole.
void LockPlate(cairo_t* cr) {
  const double top = kLidBottom - 9;
  cairo_move_to(cr, kCenterX - 8, top);
  cairo_line_to(cr, kCenterX + 8, top);
  cairo_line_to(cr, kCenterX + 8, top + 10);
  cairo_curve_to(cr, kCenterX + 8, top + 15, kCenterX + 3, top + 17, kCenterX, top + 19);
  cairo_curve_to(cr, kCenterX - 3, top + 17, kCenterX - 8, top + 15, kCenterX - 8, top + 10);
  cairo_close_path(cr);
  FillWithMetal(cr, top, top + 19, kGold, kLightGold);
  cairo_arc(cr, kCenterX, top + 7, 2.2, 0, 2 * M_PI);
  cairo_move_to(cr, kCenterX - 1.2, top + 8);
  cairo_line_to(cr, kCenterX + 1.2, top + 8);
  cairo_line_to(cr, kCenterX + 1.8, top + 13);
  cairo_line_to(cr, kCenterX - 1.8, top + 13);
  cairo_close_path(cr);
  SetSourceHex(cr, 0x000000);
  cairo_fill(cr);
}

// Six blue stones round a golden heart, in the middle of the front.
void Flower(cairo_t* cr) {
  const double cy = 62;
  for (int petal = 0; petal < 6; ++petal) {
    const double angle = petal * M_PI / 3 - M_PI / 2;
    Stone(cr, kCenterX + 7 * std::cos(angle), cy + 7 * std::sin(angle), 3.1);
  }
  cairo_arc(cr, kCenterX, cy, 3.6, 0, 2 * M_PI);
  FillWithMetal(cr, cy - 3.6, cy + 3.6, kGold, kLightGold);
}

}  // namespace

DrawFunction ChestDrawing() {
  return [](cairo_t* cr, int width, int height) {
    SetSourceHex(cr, kGreen);
    cairo_paint(cr);
    Body(cr);
    Lid(cr);
    Straps(cr);
    Flower(cr);
    LockPlate(cr);
    FillRect(cr, kSlotLeft, kSlotTop, kSlotWidth, kSlotHeight, 0x000000);
    // Whatever an outline spilled below the feet goes back to plain green.
    FillRect(cr, 0, kFirstPlainRow, width, height - kFirstPlainRow, kGreen);
  };
}

}  // namespace picturegen
