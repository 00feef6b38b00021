// The parts smileys are made of: face, eyes, mouths, glasses and the rest.
//
// Every part draws in the smiley frame: origin at the centre of the face, the
// face 19 units in radius, y downwards. Positions are given in that frame.
#pragma once

#include <cairo.h>

namespace picturegen {

inline constexpr double kFaceRadius = 19;

inline constexpr unsigned kBlueIris = 0x2A6CE8;
inline constexpr unsigned kGreenIris = 0x1FA52A;

void Face(cairo_t* cr);

// Plain black oval eyes, the classic smiley look.
void DotEyes(cairo_t* cr, double spacing, double y);
// White eyes with a coloured iris; the pupils shift by `look_x` towards the
// right (negative: left) and `cross` towards the nose.
struct EyeLook {
  double spacing = 6.5;
  double y = -5;
  double white_rx = 3.6;
  double white_ry = 4.4;
  double iris_radius = 2.6;
  unsigned iris = kBlueIris;
  double cross = 0;
};
void ColouredEyes(cairo_t* cr, const EyeLook& look);
// Upper lids half over the eyes, with long lashes at their outer ends.
void SlyLidsWithLashes(cairo_t* cr, const EyeLook& look);
void RaisedEyebrows(cairo_t* cr, double spacing, double y);
void RosyCheeks(cairo_t* cr);
void HairStrands(cairo_t* cr);

// Mouths, from a thin line to a wide open laugh.
void GrinWithTeeth(cairo_t* cr);
void OpenLaugh(cairo_t* cr);
void BigLaughWithTeeth(cairo_t* cr);
void WideOpenLaugh(cairo_t* cr);
void SlyOpenSmile(cairo_t* cr);
// A smile line with the given half width and depth of its curve.
void SmileLine(cairo_t* cr, double half_width, double y, double depth, double line_width);
void BuckTeeth(cairo_t* cr);

// Glasses; eyes are drawn before them.
void RoundGlasses(cairo_t* cr, double radius, double spacing, double y, double line_width);
void RectangularGlasses(cairo_t* cr);
void Sunglasses(cairo_t* cr);

}  // namespace picturegen
