// Painting a picture, resampled to the screen's scale the first time it is painted there.
#include "toolkit/Picture.h"

#include <cmath>

#include "toolkit/Backdrop.h"
#include "toolkit/Resample.h"

namespace tk {
namespace {

// How far a picture's background may stray from its corner's colour: compression ringing and 16-bit
// colours stay well within it, the shapes' own colours far outside.
constexpr int kBackgroundTolerance = 40;

int Scaled(int length, double factor) { return static_cast<int>(std::ceil(length * factor - 1e-9)); }

}  // namespace

Size Picture::ScaledSize(Size size, double factor) {
  return {Scaled(size.width, factor), Scaled(size.height, factor)};
}

void Picture::StandOn(Color window) {
  stands_on_ = window;
  PutOnBackdrop(picture_, window, kBackgroundTolerance);
  scaled_ = Bitmap();
  Changed();
}

void Picture::Paint(Canvas& canvas) const {
  const Rect picture_area{Left(), Top(), picture_.Width(), picture_.Height()};
  canvas.DrawBitmap(AtScale(canvas.Factor()), {Left(), Top()}, Bounds().Intersect(picture_area));
}

const Bitmap& Picture::AtScale(double factor) const {
  if (factor == 1.0) return picture_;
  if (scaled_.Empty() || scaled_factor_ != factor) {
    const Size size = ScaledSize(picture_.GetSize(), factor);
    scaled_ = scaled_source_ ? scaled_source_(size) : Resampled(picture_, size);
    if (stands_on_) PutOnBackdrop(scaled_, *stands_on_, kBackgroundTolerance);
    scaled_factor_ = factor;
  }
  return scaled_;
}

}  // namespace tk
