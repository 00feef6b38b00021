// Drawing of the smiley parts in the smiley frame.
#include "SmileyParts.h"

#include <cmath>

#include "CairoBridge.h"

namespace picturegen {
namespace {

// Paints the separate features of a smiley, which a caller stacks into one face. Coordinates are
// centred on the face, with x to the right and y downwards, so the caller must have set up that
// transform. Later parts cover earlier ones: the face goes first, and lids or glasses go after the
// eyes. Most parts build a path and end in Fill or Stroke, which both use the path up, so a shape
// needed twice is either preserved or built again. Mirrored features loop over side, -1 for left
// and 1 for right.
constexpr unsigned kInk = 0x2A1400;
constexpr unsigned kMouthDark = 0x6E0E14;
constexpr unsigned kTongue = 0xF0607A;
constexpr unsigned kTooth = 0xFFFFFF;
constexpr unsigned kToothLine = 0xB0A8A0;

// Adds an ellipse to the path without painting it. The scaling is undone before the caller
// strokes, so an outline has the same width all round. The new sub-path prevents a line from the
// previous point. Both radii must be non-zero, or the matrix cannot be inverted.
void Ellipse(cairo_t* cr, double x, double y, double rx, double ry) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
}

void Fill(cairo_t* cr, unsigned rgb, double alpha = 1) {
  SetSourceHex(cr, rgb, alpha);
  cairo_fill(cr);
}

void Stroke(cairo_t* cr, unsigned rgb, double width) {
  SetSourceHex(cr, rgb);
  cairo_set_line_width(cr, width);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

// An open mouth: the dark inside, a tongue at the bottom, an outline.
void OpenMouth(cairo_t* cr, bool tongue) {
  // Expects the mouth's shape as the current path. Clipping with preserve keeps that path for the
  // dark fill, while the clip trims the tongue. The path is not part of cairo's saved state, so
  // restoring removes the clip but does not bring the shape back; callers build it again for the
  // outline.
  cairo_save(cr);
  cairo_clip_preserve(cr);
  Fill(cr, kMouthDark);
  if (tongue) {
    // The tongue spans y 8.5 to 17.5, and the clip cuts off whatever hangs below the lip.
    Ellipse(cr, 0, 13, 7, 4.5);
    Fill(cr, kTongue);
  }
  cairo_restore(cr);
}

// The shape of a D lying on its back: straight top, round bottom.
void LyingD(cairo_t* cr, double half_width, double top, double bottom) {
  cairo_new_path(cr);
  cairo_move_to(cr, -half_width, top);
  // Both control points lie at bottom, so the curve goes only three quarters of the way there:
  // with top 3 and bottom 16 the lowest point is 3 + 0.75 * 13 = 12.75.
  cairo_curve_to(cr, -half_width, bottom, half_width, bottom, half_width, top);
  cairo_close_path(cr);
}

// Runs after the clip is gone, so the line shows at its full width and covers the edge of the
// filling. The plain function pointer accepts only lambdas without captures.
void OutlineLast(cairo_t* cr, void (*shape)(cairo_t*)) {
  shape(cr);
  Stroke(cr, kInk, 1.1);
}

// An open mouth of the given shape: the inside filled, then the shape outlined.
void ShapedOpenMouth(cairo_t* cr, void (*shape)(cairo_t*), bool tongue) {
  shape(cr);
  OpenMouth(cr, tongue);
  OutlineLast(cr, shape);
}

}  // namespace

void Face(cairo_t* cr) {
  PatternPtr light(cairo_pattern_create_radial(-6, -7, 1, 0, 0, kFaceRadius));
  AddStopHex(light.get(), 0, 0xFFF59A);
  AddStopHex(light.get(), 0.55, 0xFFDA22);
  AddStopHex(light.get(), 1, 0xEBA800);
  // The radius is reduced by half the 1.2 outline, so the outer edge of the line lands exactly on
  // kFaceRadius.
  cairo_arc(cr, 0, 0, kFaceRadius - 0.6, 0, 2 * M_PI);
  cairo_set_source(cr, light.get());
  cairo_fill_preserve(cr);
  Stroke(cr, 0x8A5800, 1.2);
}

void DotEyes(cairo_t* cr, double spacing, double y) {
  for (const double side : {-1.0, 1.0}) {
    Ellipse(cr, side * spacing, y, 2.3, 3.5);
    Fill(cr, kInk);
    // The highlight is shifted to the right in both eyes, not mirrored, as if one light shone on
    // them.
    Ellipse(cr, side * spacing + 0.7, y - 1.4, 0.8, 1.0);
    Fill(cr, 0xFFFFFF);
  }
}

void ColouredEyes(cairo_t* cr, const EyeLook& look) {
  for (const double side : {-1.0, 1.0}) {
    const double x = side * look.spacing;
    Ellipse(cr, x, look.y, look.white_rx, look.white_ry);
    SetSourceHex(cr, 0xFFFFFF);
    cairo_fill_preserve(cr);
    Stroke(cr, kInk, 0.9);
    // A positive cross moves both irises towards the nose: spacing 7 and cross 2 put them at -5
    // and 5. Zero looks straight ahead.
    const double iris_x = x - side * look.cross;
    const double iris_y = look.y + look.white_ry * 0.15;
    cairo_arc(cr, iris_x, iris_y, look.iris_radius, 0, 2 * M_PI);
    Fill(cr, look.iris);
    cairo_arc(cr, iris_x, iris_y, look.iris_radius * 0.5, 0, 2 * M_PI);
    Fill(cr, 0x000000);
    cairo_arc(cr, iris_x + look.iris_radius * 0.35, iris_y - look.iris_radius * 0.4,
              look.iris_radius * 0.28, 0, 2 * M_PI);
    Fill(cr, 0xFFFFFF);
  }
}

// Needs the same look that ColouredEyes was given, and must run after it, since the lids are
// painted over finished eyes.
void SlyLidsWithLashes(cairo_t* cr, const EyeLook& look) {
  const double lid_y = look.y - look.white_ry * 0.15;
  for (const double side : {-1.0, 1.0}) {
    const double x = side * look.spacing;
    // The lid hides the eye above its edge, in the face's own yellow.
    cairo_save(cr);
    // The clip is 0.6 larger than the white, enough to cover the outer half (0.45) of the eye's
    // 0.9 outline as well.
    Ellipse(cr, x, look.y, look.white_rx + 0.6, look.white_ry + 0.6);
    cairo_clip(cr);
    // Starts one unit above the white and ends exactly at lid_y; the clip rounds it to the shape
    // of the eye.
    cairo_rectangle(cr, x - look.white_rx - 1, look.y - look.white_ry - 1, 2 * look.white_rx + 2,
                    lid_y - (look.y - look.white_ry - 1));
    Fill(cr, 0xFFD52A);
    cairo_restore(cr);
    cairo_move_to(cr, x - look.white_rx - 0.3, lid_y);
    cairo_line_to(cr, x + look.white_rx + 0.3, lid_y);
    Stroke(cr, kInk, 1.2);
    // Three lashes fanning out from the outer half of the lid.
    for (int lash = 0; lash < 3; ++lash) {
      // With white_rx 5 the lashes stand 0.25, 2.5 and 4.75 outwards from the eye's middle. They
      // lean 0.2, 0.6 and 1.0 radians outwards from upright.
      const double bx = x + side * look.white_rx * (0.05 + 0.45 * lash);
      const double angle = -M_PI / 2 + side * (0.2 + 0.4 * lash);
      cairo_move_to(cr, bx, lid_y);
      cairo_line_to(cr, bx + 4 * std::cos(angle), lid_y + 4 * std::sin(angle));
    }
    Stroke(cr, kInk, 1.1);
  }
}

void RaisedEyebrows(cairo_t* cr, double spacing, double y) {
  for (const double side : {-1.0, 1.0}) {
    cairo_move_to(cr, side * (spacing - 3.5), y + 1);
    cairo_curve_to(cr, side * (spacing - 1.5), y - 1.5, side * (spacing + 2), y - 1.5,
                   side * (spacing + 3.5), y + 0.5);
  }
  Stroke(cr, kInk, 1.3);
}

void RosyCheeks(cairo_t* cr) {
  for (const double side : {-1.0, 1.0}) {
    cairo_arc(cr, side * 11.5, 4.5, 3.6, 0, 2 * M_PI);
    Fill(cr, 0xFF5A6E, 0.6);
  }
}

void HairStrands(cairo_t* cr) {
  // Two wavy strands curling away from each other.
  cairo_move_to(cr, -1.5, -kFaceRadius + 1);
  // Both strands are rooted one unit inside the face's radius, so they join the head. They rise
  // past y -27, and the picture must leave room for that.
  cairo_curve_to(cr, -1, -24, -7, -22, -7, -26.5);
  cairo_curve_to(cr, -7, -28.5, -4.5, -28.5, -4.5, -27);
  cairo_move_to(cr, 1.5, -kFaceRadius + 1);
  cairo_curve_to(cr, 1, -24, 7.5, -23, 6.5, -27.5);
  cairo_curve_to(cr, 6, -29, 3.5, -28.5, 3.8, -27);
  Stroke(cr, kInk, 1.6);
}

void GrinWithTeeth(cairo_t* cr) {
  constexpr double kHalfWidth = 12.5, kTop = 3, kBottom = 16;
  LyingD(cr, kHalfWidth, kTop, kBottom);
  OpenMouth(cr, false);
  // Upper row of teeth filling the top of the mouth.
  cairo_save(cr);
  // OpenMouth has used up the path, so the shape is built again, here as a clip for the teeth and
  // below for the outline.
  LyingD(cr, kHalfWidth, kTop, kBottom);
  cairo_clip(cr);
  cairo_rectangle(cr, -kHalfWidth, kTop, 2 * kHalfWidth, 5.2);
  Fill(cr, kTooth);
  // Lines at -8, -4, 0, 4 and 8 make six teeth. The outer two are 4.5 wide at the top, not 4,
  // because the mouth ends at 12.5.
  for (double x = -8; x <= 8; x += 4) {
    cairo_move_to(cr, x, kTop);
    cairo_line_to(cr, x, kTop + 5.2);
  }
  Stroke(cr, kToothLine, 0.7);
  cairo_restore(cr);
  LyingD(cr, kHalfWidth, kTop, kBottom);
  Stroke(cr, kInk, 1.2);
}

void OpenLaugh(cairo_t* cr) {
  ShapedOpenMouth(
      cr, [](cairo_t* c) { LyingD(c, 11, 3, 17); }, true);
}

void BigLaughWithTeeth(cairo_t* cr) {
  auto shape = [](cairo_t* c) { LyingD(c, 13, 2, 17.5); };
  shape(cr);
  // ShapedOpenMouth does not fit here, because the teeth must go on between the filling and the
  // outline.
  OpenMouth(cr, true);
  cairo_save(cr);
  shape(cr);
  cairo_clip(cr);
  cairo_rectangle(cr, -13, 2, 26, 3);
  Fill(cr, kTooth);
  cairo_restore(cr);
  OutlineLast(cr, shape);
}

void WideOpenLaugh(cairo_t* cr) {
  auto shape = [](cairo_t* c) {
    cairo_new_path(c);
    cairo_move_to(c, -12, 2);
    // The upper lip sags to 2 + 0.75 * 3 = 4.25 in the middle, and the lower one reaches 2 + 0.75
    // * 18 = 15.5.
    cairo_curve_to(c, -6, 5, 6, 5, 12, 2);
    cairo_curve_to(c, 12, 20, -12, 20, -12, 2);
    cairo_close_path(c);
  };
  ShapedOpenMouth(cr, shape, true);
}

void SlyOpenSmile(cairo_t* cr) {
  // Lopsided: the right corner pulled up higher than the left.
  auto shape = [](cairo_t* c) {
    cairo_new_path(c);
    cairo_move_to(c, -9, 7);
    cairo_curve_to(c, -3, 8.5, 5, 6, 11, 1);
    cairo_curve_to(c, 9, 12, -3, 15, -9, 7);
    cairo_close_path(c);
  };
  ShapedOpenMouth(cr, shape, false);
}

void SmileLine(cairo_t* cr, double half_width, double y, double depth, double line_width) {
  cairo_move_to(cr, -half_width, y);
  // The middle of the line sinks by three quarters of depth; a negative depth would turn the smile
  // into a frown.
  cairo_curve_to(cr, -half_width * 0.5, y + depth, half_width * 0.5, y + depth, half_width, y);
  Stroke(cr, kInk, line_width);
}

void BuckTeeth(cairo_t* cr) {
  // The teeth cover -3.6 to -0.2 and 0.2 to 3.6, symmetric about the middle with a narrow gap.
  for (const double x : {-3.6, 0.2}) {
    cairo_rectangle(cr, x, 9.3, 3.4, 5.2);
    SetSourceHex(cr, kTooth);
    cairo_fill_preserve(cr);
    Stroke(cr, kInk, 0.8);
  }
  // Drawn last so that the smile covers the teeth's top edges: its middle lies at 6 + 0.75 * 5 =
  // 9.75, and the teeth start at 9.3.
  SmileLine(cr, 10, 6, 5, 1.6);
}

void RoundGlasses(cairo_t* cr, double radius, double spacing, double y, double line_width) {
  for (const double side : {-1.0, 1.0}) {
    // Without a new sub-path, cairo would join the second lens to the end of the first arm.
    cairo_new_sub_path(cr);
    cairo_arc(cr, side * spacing, y, radius, 0, 2 * M_PI);
    // Arms back to the edge of the face.
    cairo_move_to(cr, side * (spacing + radius), y - 1);
    cairo_line_to(cr, side * (kFaceRadius - 1), y - 3);
  }
  // The bridge links the inner edges of the lenses, so spacing has to be larger than radius: 7 and
  // 5 give a bridge from -2 to 2.
  cairo_move_to(cr, -spacing + radius, y - 1);
  cairo_curve_to(cr, -1.5, y - 3, 1.5, y - 3, spacing - radius, y - 1);
  Stroke(cr, 0x000000, line_width);
}

void RectangularGlasses(cairo_t* cr) {
  for (const double side : {-1.0, 1.0}) {
    // The lenses span 1.5 to 12.5 on either side, which is where the bridge and the arms attach.
    cairo_rectangle(cr, side * 7 - 5.5, -9, 11, 8);
    cairo_move_to(cr, side * 12.5, -7);
    cairo_line_to(cr, side * (kFaceRadius - 1), -9);
  }
  cairo_move_to(cr, -1.5, -7);
  cairo_line_to(cr, 1.5, -7);
  Stroke(cr, 0x000000, 2);
}

void Sunglasses(cairo_t* cr) {
  for (const double side : {-1.0, 1.0}) {
    cairo_new_path(cr);
    cairo_move_to(cr, side * 1.5, -9);
    cairo_line_to(cr, side * 14, -9);
    cairo_curve_to(cr, side * 14, -1, side * 10, -1, side * 7.5, -1);
    cairo_curve_to(cr, side * 3, -1, side * 1.5, -4, side * 1.5, -9);
    cairo_close_path(cr);
    Fill(cr, 0x000000);
    // A glint on each lens.
    cairo_move_to(cr, side * 4.5 - 1.5, -7);
    // Both glints slant the same way; only their position is mirrored.
    cairo_line_to(cr, side * 4.5 + 0.5, -4.5);
    Stroke(cr, 0xFFFFFF, 1.1);
  }
  cairo_move_to(cr, -kFaceRadius + 1, -10);
  cairo_line_to(cr, kFaceRadius - 1, -10);
  Stroke(cr, 0x000000, 1.6);
}

}  // namespace picturegen
