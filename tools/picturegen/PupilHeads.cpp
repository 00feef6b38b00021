// Head-and-shoulder outlines in a 100 × 100 frame, scaled onto the face.
#include "PupilHeads.h"

#include <vector>

#include "CairoBridge.h"
#include "SmoothOutline.h"

namespace picturegen {
namespace {

// From the forehead down over nose, lips and chin to the neck, the chest and
// round the shoulders to the nape: the part both pupils share.
const std::vector<Point> kProfileAndShoulders = {
    {70, 22},  {74, 32},  {74, 38}, {77, 43}, {84, 50}, {77, 53}, {78, 57}, {75, 59},
    {77, 62},  {74, 65},  {75, 70}, {68, 75}, {61, 76}, {61, 84}, {72, 90}, {84, 95},
    {88, 101}, {10, 101}, {13, 94}, {24, 88}, {34, 84}, {35, 74}, {30, 68},
};

std::vector<Point> GirlHeadOutline() {
  std::vector<Point> outline = kProfileAndShoulders;
  // A round back of the head, the crown, and a soft fringe on the forehead.
  outline.insert(outline.end(), {{22, 58}, {18, 44}, {21, 28}, {30, 16}, {44, 9}, {58, 10}, {67, 15}});
  return outline;
}

// The ponytail leaves the back of the crown and falls in a curve behind the
// neck; its root lies inside the head so the two join without a seam.
const std::vector<Point> kPonytail = {
    {32, 22}, {25, 13}, {15, 13}, {7, 20},  {2, 34},  {2, 50},
    {8, 66},  {10, 52}, {12, 40}, {18, 31}, {30, 32},
};

std::vector<Point> BoyHeadOutline() {
  std::vector<Point> outline = kProfileAndShoulders;
  // A flatter back of the head with short hair, and a tuft standing up over
  // the forehead.
  outline.insert(outline.end(), {{21, 58},
                                 {18, 44},
                                 {20, 28},
                                 {28, 15},
                                 {40, 8},
                                 {52, 6},
                                 {60, 3},
                                 {62, 8},
                                 {70, 7},
                                 {68, 13},
                                 {74, 15},
                                 {71, 19}});
  return outline;
}

LegendPainter Silhouette(std::vector<std::vector<Point>> outlines) {
  return [outlines](cairo_t* cr, const Box& face) {
    // The shoulders run out at the bottom of the face, as in a portrait.
    const double scale = face.Height() / 100.0 * 0.96;
    cairo_save(cr);
    cairo_rectangle(cr, face.left, face.top, face.Width(), face.Height());
    cairo_clip(cr);
    cairo_translate(cr, face.CenterX() - 46 * scale, face.bottom - 100 * scale);
    cairo_scale(cr, scale, scale);
    SetSourceHex(cr, kLegendYellow);
    // One fill per outline: overlapping outlines that run in opposite
    // directions would cancel out in a single fill.
    for (const std::vector<Point>& outline : outlines) {
      SmoothOutline(cr, outline);
      cairo_fill(cr);
    }
    cairo_restore(cr);
  };
}

}  // namespace

LegendPainter GirlHead() { return Silhouette({GirlHeadOutline(), kPonytail}); }

LegendPainter BoyHead() { return Silhouette({BoyHeadOutline()}); }

}  // namespace picturegen
