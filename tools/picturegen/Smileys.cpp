// Which parts make up each of the eleven smileys.
#include "Smileys.h"

#include "CairoBridge.h"
#include "SmileyParts.h"

namespace picturegen {
namespace {

// The first smiley stands on a slightly redder green than the others.
constexpr unsigned kFirstSquareGreen = 0x108310;
constexpr unsigned kSquareGreen = 0x088310;

void Grinning(cairo_t* cr) {
  DotEyes(cr, 6.5, -5.5);
  GrinWithTeeth(cr);
}

void LaughingGreenEyes(cairo_t* cr) {
  // Fields left out of the initialiser keep their EyeLook defaults, so this face changes nothing
  // but the iris colour.
  ColouredEyes(cr, {.iris = kGreenIris});
  OpenLaugh(cr);
}

void LaughingBlueEyes(cairo_t* cr) {
  RaisedEyebrows(cr, 6.5, -13);
  ColouredEyes(cr, {.y = -6, .white_rx = 3.8, .white_ry = 4.6, .iris_radius = 3, .iris = kBlueIris});
  BigLaughWithTeeth(cr);
}

void WithGlasses(cairo_t* cr) {
  DotEyes(cr, 7, -5);
  // Spacing and y repeat the values given to DotEyes; change both calls together or the lenses
  // drift off the eyes.
  RoundGlasses(cr, 5.6, 7, -5, 1.9);
  SmileLine(cr, 10, 5, 7, 1.8);
}

void GentleRosy(cairo_t* cr) {
  ColouredEyes(cr, {.white_rx = 3.2, .white_ry = 4.0, .iris_radius = 2.4});
  RosyCheeks(cr);
  SmileLine(cr, 8, 6, 5, 1.6);
}

void SlyWithLashes(cairo_t* cr) {
  // One look feeds both calls, so the lids are placed from the same spacing, height and white
  // radii as the eyes they cover.
  const EyeLook look{.iris = 0x6A3A12};
  ColouredEyes(cr, look);
  SlyLidsWithLashes(cr, look);
  SlyOpenSmile(cr);
}

void WideEyed(cairo_t* cr) {
  RaisedEyebrows(cr, 7, -14);
  ColouredEyes(
      cr, {.spacing = 7, .y = -4.5, .white_rx = 5, .white_ry = 6, .iris_radius = 1.8, .iris = 0x3A2A1A});
  SmileLine(cr, 5, 9, 2, 1.5);
}

void CoolSunglasses(cairo_t* cr) {
  Sunglasses(cr);
  SmileLine(cr, 12, 4, 9, 2.2);
}

void BuckToothed(cairo_t* cr) {
  DotEyes(cr, 7, -5);
  RectangularGlasses(cr);
  BuckTeeth(cr);
}

void MagnifiedEyes(cairo_t* cr) {
  ColouredEyes(
      cr,
      {.spacing = 8, .y = -4, .white_rx = 5.6, .white_ry = 5.6, .iris_radius = 4, .iris = kBlueIris});
  // The lens radius of 7.6 leaves a 2-unit ring around the 5.6-unit eye whites, and spacing 8 and
  // y -4 must match the eyes above.
  RoundGlasses(cr, 7.6, 8, -4, 1.5);
  SmileLine(cr, 6, 8, 4, 1.6);
}

void CrossEyedLaughing(cairo_t* cr) {
  HairStrands(cr);
  ColouredEyes(
      cr,
      {.y = -5.5, .white_rx = 4, .white_ry = 4.4, .iris_radius = 2.2, .iris = 0x3A2A1A, .cross = 2.2});
  WideOpenLaugh(cr);
}

using Features = void (*)(cairo_t*);
// Entry i draws smiley i + 1. The cross-eyed face must stay last, because SmileyDrawing makes room
// for hair by comparing the number with kSmileyCount. Raising the count without adding an entry
// leaves a null pointer here.
constexpr Features kSmileys[kSmileyCount] = {
    Grinning, LaughingGreenEyes, LaughingBlueEyes, WithGlasses,   GentleRosy,        SlyWithLashes,
    WideEyed, CoolSunglasses,    BuckToothed,      MagnifiedEyes, CrossEyedLaughing,
};

}  // namespace

// The number is captured by value, so the returned function can outlive this call. It must lie in
// 1 to kSmileyCount, as it indexes the table unchecked.
DrawFunction SmileyDrawing(int number) {
  return [number](cairo_t* cr, int width, int height) {
    SetSourceHex(cr, number == 1 ? kFirstSquareGreen : kSquareGreen);
    cairo_paint(cr);
    // The hair of the last smiley needs room above the face.
    const bool has_hair = number == kSmileyCount;
    // Radii are stated for a height of 41 and scale with it. At 41 the usual face has radius 19.5
    // around y 20.5, leaving 1 unit above and below; the last has radius 17 around y 22.5, leaving
    // 5.5 above for the hair and 1.5 below.
    const double radius = (has_hair ? 17.0 : 19.5) * height / 41.0;
    const double centre_y = has_hair ? height - 1.5 - radius : height / 2.0;
    // Translating before scaling keeps the centre in picture units; afterwards the parts can draw
    // around (0, 0) with a face radius of 19.
    cairo_translate(cr, width / 2.0, centre_y);
    cairo_scale(cr, radius / kFaceRadius, radius / kFaceRadius);
    Face(cr);
    kSmileys[number - 1](cr);
  };
}

}  // namespace picturegen
