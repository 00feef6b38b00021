// Painting a picture, resampled to the screen's scale the first time it is painted there.
#include "toolkit/Picture.h"

#include <cmath>

#include "toolkit/Resample.h"

namespace tk {
namespace {

int Scaled(int length, double factor) { return static_cast<int>(std::ceil(length * factor - 1e-9)); }

}  // namespace

void Picture::Paint(Canvas& canvas) const {
  const Rect picture_area{Left(), Top(), picture_.Width(), picture_.Height()};
  canvas.DrawBitmap(AtScale(canvas.Factor()), {Left(), Top()}, Bounds().Intersect(picture_area));
}

const Bitmap& Picture::AtScale(double factor) const {
  if (factor == 1.0) return picture_;
  if (scaled_.Empty() || scaled_factor_ != factor) {
    // Wide enough to cover the picture's device rectangle wherever the rounding puts its edges.
    const Size size{Scaled(picture_.Width(), factor), Scaled(picture_.Height(), factor)};
    // The master is decoded for this and let go: only the resampled picture is kept.
    scaled_ = master_ ? Resampled(master_(), size) : Resampled(picture_, size);
    scaled_factor_ = factor;
  }
  return scaled_;
}

}  // namespace tk
